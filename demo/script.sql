-- The demo game's scenario: one row per command, in seq_no order.
-- Columns not named are empty and read as 0 or "".
INSERT INTO Script (seq_no, ExecTime, label, command, text_view) VALUES
  (10, 0, 'opening', 83, 'オープニング'),
  (20, 0, '', 81, ''),
  (30, 500, '', 84, 'a row that does nothing'),
  (40, 0, '', 86, 'flag 1 := 1'),
  (50, 0, 'end', 83, 'おわり');
UPDATE Script SET command_mode = 0, c1 = 1, c2 = 1 WHERE seq_no = 40;
