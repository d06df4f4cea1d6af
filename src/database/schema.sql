-- quillet.dat: the script database. Column names compare without regard to case.
PRAGMA journal_mode = WAL;

CREATE TABLE IF NOT EXISTS Script (
  seq_no INTEGER,
  ExecTime INTEGER,
  TickCount INTEGER DEFAULT -1,
  label TEXT,
  Image_ID INTEGER,
  command INTEGER,
  command_mode INTEGER,
  ID1 INTEGER,
  text_exec TEXT,
  text_view TEXT,
  c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 INTEGER, c6 INTEGER, c7 INTEGER,
  Effect INTEGER,
  e_time INTEGER,
  e_mode INTEGER,
  e_start INTEGER,
  e_end INTEGER,
  e_FileID INTEGER
);
CREATE INDEX IF NOT EXISTS Script_seq_no ON Script (seq_no);

CREATE TABLE IF NOT EXISTS Command (Command_No INTEGER PRIMARY KEY, Command_Name TEXT);
CREATE TABLE IF NOT EXISTS effect (Effect INTEGER PRIMARY KEY, Effect_Name TEXT);
CREATE TABLE IF NOT EXISTS dummy (seq_no INTEGER);

CREATE TABLE IF NOT EXISTS SaveLoad (
  SaveNo INTEGER PRIMARY KEY,
  seq_no TEXT,
  ScriptName TEXT,
  memo TEXT,
  ScreanShot BLOB,
  flag0 INTEGER, flag1 INTEGER, flag2 INTEGER, flag3 INTEGER, flag4 INTEGER,
  flag5 INTEGER, flag6 INTEGER, flag7 INTEGER, flag8 INTEGER, flag9 INTEGER
);

INSERT OR IGNORE INTO dummy (rowid, seq_no) VALUES (1, 1);

-- Save slots 1-24 and gallery pictures 100-126, erased.
WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 126)
INSERT OR IGNORE INTO SaveLoad (SaveNo, seq_no, ScriptName, memo)
  SELECT v, '0', 'script', ' ' FROM n WHERE v <= 24 OR v >= 100;

INSERT OR IGNORE INTO Command (Command_No, Command_Name) VALUES
  (0, 'FreeImage'), (1, 'LoadImage'), (11, 'AssignImage'), (12, 'PlaceLayer'),
  (13, 'MoveLayer'), (14, 'FitLayer'), (19, 'ShowLayer'), (21, 'CreateTextWindow'),
  (22, 'ShowText'), (23, 'AddChoice'), (24, 'SetTextPos'), (29, 'ClearTextWindow'),
  (71, 'PlayCD'), (72, 'StopCD'), (73, 'PlayWave'), (74, 'StopFreeWave'), (75, 'LoadWave'),
  (76, 'FreeIdleWave'), (77, 'ReplayWave'), (78, 'StopWave'), (80, 'WaitClick'),
  (81, 'NoWait'), (82, 'Jump'), (83, 'Label'), (84, 'NoOp'), (85, 'JumpIfFlags'),
  (86, 'SetFlag'), (87, 'WriteSaveSlot'), (91, 'SwitchScript');

INSERT OR IGNORE INTO effect (Effect, Effect_Name) VALUES
  (0, 'none'), (1, 'screen fade'), (2, 'layer fade'), (3, 'screen mask wipe'),
  (4, 'layer mask wipe'), (5, 'darken'), (6, 'screen hold'), (7, 'layer hold'),
  (8, 'additive'), (9, 'subtractive'), (10, 'whirl'), (20, 'afterimage');
