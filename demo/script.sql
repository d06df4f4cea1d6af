-- 「灯りの森」 — the demo game's scenario: one INSERT per row, in seq_no order.
--
-- Columns not named are empty and read as 0 or ''; a row whose ExecTime is 0 (or empty) also
-- resets the script clock, so a later ExecTime counts from the last such row.
--
-- Numbers used throughout:
--   pictures  1 background      2 background for the layer wipe   3 diagonal mask  4 iris mask
--             5 fireflies       6 lamp light   7 window shadow   8 text panel
--             11 Akari  12 Akari smiling  13 Sou  14 the fox spirit
--             90, 91, 92 the blank pictures of text windows 1, 2 and 3
--   layers    10 background  12 background wiped in  20 shadow  31 Akari  33 Sou  35 spirit
--             39 spare (holds picture 12 until it is assigned)  40 fireflies  41 lamp light
--             50 darkened region behind the vertical window  70 text panel
--             80 text window 1 (across)  85 text window 2 (down)  88 text window 3 (titles)
--   channels  0 ambience  1 knock  2 voice  3 chime;  CD track 2 is the music
--   flags     1 the choice (1 follow the lights, 2 turn back)  2 times the lights were seen
--   colours   0 narration, 6 the spirit's name; names: Akari 12495615 (255,170,190),
--             Sou 16763030 (150,200,255); titles 11855615 (255,230,180);
--             the spirit's words 16765660 (220,210,255)
--
-- Text windows (21): c1 top, c2 left, c3 height, c4 width, c5 font size, c6 output mode,
-- c7 blank picture. Text rows (22): c1 line breaks after, c2 0 = wait for a click, c4 colour,
-- c5 size, c6 pause switch, c7 glyphs per frame. A page ends with an empty text row that waits
-- for a click: it runs only once everything before it has been typed, so a click never cuts a
-- page short. Layer rows (12, 13): c1 top, c2 left, c3 height, c4 width, c5/c6 scroll, c7 target
-- layer (12) or end time (13). Fit (14): c1 the figure's place, 0 to 4 from left to right.
-- Jumps (82, 85) continue after the row they name, so they name rows that do nothing (84),
-- never a label, which would then never be read; a choice continues at its row itself. Labels (83) stand only at the starts of
-- scenes, where loading and skipping restart.

-- ───────────────────────────── Start-up ─────────────────────────────
INSERT INTO Script (seq_no, command, label) VALUES (100, 83, 'はじまり');
INSERT INTO Script (seq_no, command) VALUES (110, 81);
-- Flags 1 and 2 start at 0.
INSERT INTO Script (seq_no, command, command_mode, c1, c2) VALUES (120, 86, 0, 1, 0);
INSERT INTO Script (seq_no, command, command_mode, c1, c2) VALUES (130, 86, 0, 2, 0);
-- Masks are pictures without a layer (mode 3 makes them 8 bits).
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec)
  VALUES (140, 1, 3, 3, 'fx.qda', 'mask_diagonal.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec)
  VALUES (150, 1, 3, 4, 'fx.qda', 'mask_iris.bmp');
-- The translucent panel under the text window has an alpha channel (mode 2).
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (160, 1, 2, 8, 70, 'fx.qda', 'panel_text.bmp');
-- Text window 1 across the bottom, and window 3 for the titles.
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, c5, c6, c7)
  VALUES (170, 21, 0, 1, 80, 358, 44, 100, 552, 16, 0, 90);
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, c5, c6, c7)
  VALUES (180, 21, 0, 3, 88, 136, 120, 130, 400, 28, 0, 92);

-- ───────────────────────────── Scene 1: the hill at dusk ─────────────────────────────
INSERT INTO Script (seq_no, command, label) VALUES (1000, 84, '夕暮れの丘');
INSERT INTO Script (seq_no, command, ID1, Image_ID, label, text_exec)
  VALUES (1010, 1, 1, 10, 'bg.qda', 'bg_black.bmp');
INSERT INTO Script (seq_no, command, Image_ID) VALUES (1020, 14, 10);
INSERT INTO Script (seq_no, command, ID1) VALUES (1030, 71, 2);
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec, c1)
  VALUES (1040, 73, 0, 0, 'se.qda', 'amb_wind.wav', 300);
-- The dusk fades in over the whole screen.
INSERT INTO Script (seq_no, ExecTime, command, ID1, Image_ID, label, text_exec)
  VALUES (1050, 400, 1, 1, 10, 'bg.qda', 'bg_dusk.bmp');
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1060, 400, 14, 10, 1, 30, 1, 0, 255);
-- The title, typed one glyph a frame, centred by absolute positions.
INSERT INTO Script (seq_no, ExecTime, command, command_mode, ID1, c1, c2)
  VALUES (1070, 800, 24, 2, 3, 126, 14);
INSERT INTO Script (seq_no, ExecTime, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (1080, 800, 22, 3, '灯りの森', 0, 1, 11855615, 28, 1);
INSERT INTO Script (seq_no, command, command_mode, ID1, c1, c2) VALUES (1090, 24, 2, 3, 118, 78);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c4, c5, c7)
  VALUES (1100, 22, 3, '― Quillet demo ―', 1, 11855615, 14, 2);
-- Position rows wait until the window has typed everything; this one moves nothing, so the
-- click wait after it starts only once the subtitle is complete.
INSERT INTO Script (seq_no, command, command_mode, ID1, c1, c2) VALUES (1105, 24, 1, 3, 0, 0);
INSERT INTO Script (seq_no, command) VALUES (1110, 80);
INSERT INTO Script (seq_no, command, ID1) VALUES (1120, 29, 3);
-- Narration over the panel, which fades in.
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1130, 12, 70, 346, 20, 128, 600, 2, 8, 1, 0, 255);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c5, c7)
  VALUES (1140, 22, 1, '夕暮れの丘を、風が渡っていく。', 1, 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (1150, 22, 1, '遠くの村に、灯りがひとつ、またひとつ灯りはじめた。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (1155, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (1160, 29, 1);
-- Akari fades in at the centre (place 2).
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (1170, 1, 2, 11, 31, 'chara.qda', 'chara_akari.bmp');
INSERT INTO Script (seq_no, command, Image_ID, c1, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1180, 14, 31, 2, 2, 10, 1, 0, 255);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (1190, 22, 1, '【アカリ】', 1, 1, 12495615, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (1200, 22, 1, '「ねえ、ソウ。森の奥に“灯りの泉”があるって、知ってる？」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (1205, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (1210, 29, 1);
-- Sou comes in on the right (place 4).
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (1220, 1, 2, 13, 33, 'chara.qda', 'chara_sou.bmp');
INSERT INTO Script (seq_no, command, Image_ID, c1, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1230, 14, 33, 4, 2, 10, 1, 0, 255);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (1240, 22, 1, '【ソウ】', 1, 1, 16763030, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (1250, 22, 1, '「おばあちゃんの昔話だろ？　夜になると森じゅうの蛍が集まって、泉が光るっていう……」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (1255, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (1260, 29, 1);
-- Akari smiles: her smiling picture goes into her layer, which keeps its mode (assign mode 10).
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (1270, 1, 2, 12, 39, 'chara.qda', 'chara_akari_smile.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID) VALUES (1280, 11, 10, 12, 31);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (1290, 22, 1, '【アカリ】', 1, 1, 12495615, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (1300, 22, 1, '「今夜、行ってみようよ！　きっと、すごくきれいだよ」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (1305, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (1310, 29, 1);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1320, 19, 1, 70, 2, 6, 1, 255, 0);
-- Once the panel is gone, she runs off to the left (from 400 to 1000 ms), leaving an afterimage.
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1, c2, c3, c4, c7, Effect)
  VALUES (1330, 400, 13, 31, 80, -330, 400, 300, 1000, 20);
INSERT INTO Script (seq_no, ExecTime, command, command_mode, Image_ID) VALUES (1340, 1100, 19, 1, 31);
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1350, 12, 70, 346, 20, 128, 600, 2, 6, 1, 0, 255);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (1360, 22, 1, '【ソウ】', 1, 1, 16763030, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (1370, 22, 1, '「あっ、待てよ、アカリ！」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (1375, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (1380, 29, 1);
-- Sou follows her; night falls as the hill darkens (effect 5 on the background).
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1390, 19, 1, 33, 2, 8, 1, 255, 0);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1400, 19, 1, 10, 5, 40, 1, 0, 150);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (1410, 22, 1, '日が沈み、丘はゆっくりと夜の色に染まっていく。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (1415, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (1420, 29, 1);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (1430, 19, 1, 70, 2, 8, 1, 255, 0);

-- ───────────────────────────── Scene 2: the forest path ─────────────────────────────
INSERT INTO Script (seq_no, command, label) VALUES (2000, 83, '森の小径');
-- A scene start is where loading a save or skipping restarts, after a reset that frees every
-- picture and window: it loads what the scene shows (placing rows below show it) and starts
-- the music again; on the way through it changes nothing that is on the screen.
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec)
  VALUES (2001, 1, 3, 3, 'fx.qda', 'mask_diagonal.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec)
  VALUES (2002, 1, 3, 4, 'fx.qda', 'mask_iris.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (2003, 1, 2, 8, 70, 'fx.qda', 'panel_text.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, c5, c6, c7)
  VALUES (2004, 21, 0, 1, 80, 358, 44, 100, 552, 16, 0, 90);
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (2005, 1, 2, 11, 31, 'chara.qda', 'chara_akari.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (2006, 1, 2, 13, 33, 'chara.qda', 'chara_sou.bmp');
INSERT INTO Script (seq_no, command, ID1) VALUES (2007, 71, 2);
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec, c1)
  VALUES (2008, 73, 0, 0, 'se.qda', 'amb_wind.wav', 300);
-- Everything of the new scene is set up in one pass; a diagonal mask wipes it in over the screen.
INSERT INTO Script (seq_no, ExecTime, command, ID1, Image_ID, label, text_exec)
  VALUES (2010, 500, 1, 1, 10, 'bg.qda', 'bg_forest.bmp');
INSERT INTO Script (seq_no, ExecTime, command, command_mode, ID1, Image_ID) VALUES (2020, 500, 11, 10, 11, 31);
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1) VALUES (2030, 500, 14, 31, 1);
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1) VALUES (2040, 500, 14, 33, 3);
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, Effect, e_time, e_mode, e_start, e_end, e_FileID)
  VALUES (2050, 500, 14, 10, 3, 32, 1, 0, 255, 3);
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (2060, 12, 70, 346, 20, 128, 600, 2, 8, 1, 0, 255);
-- A long narration: the window scrolls up as it fills.
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (2070, 22, 1, '木々のあいだを、細い道がどこまでも続いている。' || char(13, 10) ||
  '足もとで落ち葉がかさりと鳴り、遠くで鳥が鳴いた。' || char(13, 10) ||
  '風が梢をゆらし、葉がさわさわとささやく。' || char(13, 10) ||
  '振り返ると、来た道はもう木立の影に溶けかけている。' || char(13, 10) ||
  'ふたりは肩を寄せ合うようにして、奥へと歩いた。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (2075, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (2080, 29, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (2090, 22, 1, '【ソウ】', 1, 1, 16763030, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (2100, 22, 1, '「……なあ、本当にこっちで合ってるのか？」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (2105, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (2110, 29, 1);
-- Fireflies: a picture of lights on black, added to the scene (effect 8) and brightening.
INSERT INTO Script (seq_no, command, ID1, Image_ID, label, text_exec)
  VALUES (2120, 1, 5, 40, 'fx.qda', 'light_fireflies.bmp');
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (2130, 12, 40, 0, 0, 480, 640, 8, 30, 1, 0, 230);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c5, c7)
  VALUES (2140, 22, 1, 'そのとき——ふわり、と。', 1, 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (2150, 22, 1, '小さな光がひとつ、ふたつ……いつのまにか、あたりは蛍の光で満ちていた。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (2155, 22, 1, '', 0, 16);
-- The lights were seen: flag 2 counts up.
INSERT INTO Script (seq_no, command, command_mode, c1, c2) VALUES (2160, 86, 1, 2, 1);
INSERT INTO Script (seq_no, command, ID1) VALUES (2170, 29, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (2180, 22, 1, '【アカリ】', 1, 1, 12495615, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (2190, 22, 1, '「蛍だ……！　ねえ見て、光がみんな森の奥へ流れていくよ」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (2195, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (2200, 29, 1);
-- The choice: each line sets flag 1 and continues at its branch's label row.
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c5, c7)
  VALUES (2210, 22, 1, 'どうする？', 1, 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c3, c4, c5)
  VALUES (2220, 23, 1, '　▶ 光を追いかける', 1, 1, 3000, 0, 16);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c3, c4, c5)
  VALUES (2230, 23, 1, '　▶ 来た道を引き返す', 1, 2, 3500, 0, 16);
-- No row runs past this one (its time never comes) until a choice is taken.
INSERT INTO Script (seq_no, ExecTime, command, label) VALUES (2240, 2000000000, 84, '');

-- ───────────────────────────── Branch A: following the lights ─────────────────────────────
INSERT INTO Script (seq_no, command, label) VALUES (3000, 84, '光を追って');
INSERT INTO Script (seq_no, command, ID1) VALUES (3010, 29, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (3020, 22, 1, 'ふたりは光を追って、森の奥へと駆けだした。蛍の群れが渦を巻き、ふたりを包みこむ——。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (3025, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (3030, 29, 1);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (3040, 19, 1, 70, 2, 8, 1, 255, 0);
-- Following them counts again.
INSERT INTO Script (seq_no, command, command_mode, c1, c2) VALUES (3050, 86, 1, 2, 1);
-- The whirl: the whole screen twists further on every tick.
INSERT INTO Script (seq_no, ExecTime, command, command_mode, Image_ID, Effect, e_time)
  VALUES (3060, 500, 19, 1, 10, 10, 18);
-- To the row before the hut's label: a jump continues after the row it names, and the label
-- must run to be read, or a save in the hut would restart before the choice.
INSERT INTO Script (seq_no, command, c3) VALUES (3070, 82, 3890);

-- ───────────────────────────── Branch B: turning back ─────────────────────────────
INSERT INTO Script (seq_no, command, label) VALUES (3500, 84, '引き返して');
INSERT INTO Script (seq_no, command, ID1) VALUES (3510, 29, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c5, c7)
  VALUES (3520, 22, 1, '引き返そうとしたけれど、道はいつのまにか消えていた。蛍の光も、ひとつ、またひとつと闇に溶けていく。', 1, 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (3530, 22, 1, 'そして闇の向こうに、ぽつりと小さな灯りが見えた。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (3535, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (3540, 29, 1);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (3550, 19, 1, 70, 2, 8, 1, 255, 0);
-- The fireflies dim out and are hidden. The additive level keeps whatever it reaches, and the
-- last step may overshoot the end a little: it ends at 8, as a level below 0 would add garbage.
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (3560, 12, 40, 0, 0, 480, 640, 8, 20, 1, 230, 8);
INSERT INTO Script (seq_no, command, command_mode, Image_ID) VALUES (3570, 19, 1, 40);
-- A hut appears round the two of them: an iris mask wipes its picture in on a layer of its own.
INSERT INTO Script (seq_no, command, ID1, Image_ID, label, text_exec)
  VALUES (3580, 1, 2, 12, 'bg.qda', 'bg_room.bmp');
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end, e_FileID)
  VALUES (3590, 12, 12, 0, 0, 480, 640, 4, 40, 1, 0, 255, 4);

-- ───────────────────────────── Both branches meet ─────────────────────────────
INSERT INTO Script (seq_no, command, label) VALUES (3890, 84, '');
INSERT INTO Script (seq_no, command, label) VALUES (3900, 83, '森の小屋');
-- A scene start is where loading a save or skipping restarts, after a reset that frees every
-- picture and window: it loads what the scene shows (placing rows below show it) and starts
-- the music again; on the way through it changes nothing that is on the screen.
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (3901, 1, 2, 8, 70, 'fx.qda', 'panel_text.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, c5, c6, c7)
  VALUES (3902, 21, 0, 1, 80, 358, 44, 100, 552, 16, 0, 90);
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (3903, 1, 2, 11, 31, 'chara.qda', 'chara_akari.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (3904, 1, 2, 13, 33, 'chara.qda', 'chara_sou.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (3905, 1, 2, 12, 39, 'chara.qda', 'chara_akari_smile.bmp');
INSERT INTO Script (seq_no, command, ID1) VALUES (3906, 71, 2);
-- The room becomes the background again on either way in. The first row waits a little, so a
-- screen effect set just before (the whirl) plays before the fade below replaces it; after the
-- turning back, it also waits for the wipe to end.
INSERT INTO Script (seq_no, ExecTime, command, command_mode, Image_ID) VALUES (3910, 100, 19, 1, 12);
-- Indoors: the wind stops.
INSERT INTO Script (seq_no, command, ID1) VALUES (3920, 74, 0);
INSERT INTO Script (seq_no, command, ID1, Image_ID, label, text_exec)
  VALUES (3930, 1, 1, 10, 'bg.qda', 'bg_room.bmp');
INSERT INTO Script (seq_no, command, command_mode, Image_ID) VALUES (3940, 19, 1, 40);
-- Inside, the two stand right of the window (places 2 and 4).
INSERT INTO Script (seq_no, command, Image_ID, c1) VALUES (3942, 14, 31, 2);
INSERT INTO Script (seq_no, command, Image_ID, c1) VALUES (3944, 14, 33, 4);
INSERT INTO Script (seq_no, command, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (3950, 14, 10, 1, 20, 1, 0, 255);

-- ───────────────────────────── Scene 3: the hut ─────────────────────────────
INSERT INTO Script (seq_no, command, label) VALUES (4000, 84, '小屋の灯り');
-- The lamp's warm light is added over the room and the figures.
INSERT INTO Script (seq_no, command, ID1, Image_ID, label, text_exec)
  VALUES (4010, 1, 6, 41, 'fx.qda', 'light_lamp.bmp');
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4020, 12, 41, 86, 260, 256, 256, 8, 20, 1, 0, 130);
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4030, 12, 70, 346, 20, 128, 600, 2, 8, 1, 0, 255);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c5, c7)
  VALUES (4040, 22, 1, '森の奥に、古い小屋がひっそりと建っていた。', 1, 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (4050, 22, 1, '棚の上で、ランプがひとつ、静かに燃えている。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4055, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (4060, 29, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (4070, 22, 1, '【アカリ】', 1, 1, 12495615, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (4080, 22, 1, '「誰か……住んでるのかな」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4085, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (4090, 29, 1);
-- A knock (played once), and a shadow at the window: the subtractive effect turns it black.
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec, c1)
  VALUES (4100, 73, 1, 1, 'se.qda', 'se_knock.wav', 500);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (4110, 22, 1, 'コン、コン、コン。', 1, 16, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4115, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (4120, 29, 1);
INSERT INTO Script (seq_no, command, ID1, Image_ID, label, text_exec, c7)
  VALUES (4130, 1, 7, 20, 'fx.qda', 'shadow_window.bmp', 1);
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4140, 12, 20, 96, 120, 182, 130, 9, 1, 0, 255, 255);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (4150, 22, 1, '窓の外に、誰かが立っている。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4155, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (4160, 29, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (4170, 22, 1, '【ソウ】', 1, 1, 16763030, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (4180, 22, 1, '「……狐の、耳？」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4185, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (4190, 29, 1);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4200, 19, 1, 70, 2, 8, 1, 255, 0);
-- A chime; the shadow is gone, Sou steps back, Akari makes room, and the spirit stands where
-- the shadow was.
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec, c1)
  VALUES (4210, 73, 1, 3, 'se.qda', 'se_chime.wav', 500);
INSERT INTO Script (seq_no, command, command_mode, Image_ID) VALUES (4220, 19, 1, 20);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4230, 19, 1, 33, 2, 10, 1, 255, 0);
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1, c2, c3, c4, c7)
  VALUES (4240, 0, 13, 31, 80, 370, 400, 300, 500);
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (4250, 1, 2, 14, 35, 'chara.qda', 'chara_kitsune.bmp');
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4260, 600, 14, 35, 0, 2, 16, 1, 0, 255);
-- The spirit speaks in a vertical window over a darkened region of the screen (mode 8), one
-- line of the poem to a column.
INSERT INTO Script (seq_no, ExecTime, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, c5, c6, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4270, 1000, 12, 8, 1, 50, 18, 224, 324, 192, 18, 224, 5, 12, 1, 0, 150);
INSERT INTO Script (seq_no, ExecTime, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, c5, c6, c7)
  VALUES (4280, 1000, 21, 1, 2, 85, 30, 236, 300, 168, 18, 0, 91);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c4, c5, c7)
  VALUES (4290, 22, 2, 'ようこそ　旅人たち' || char(13, 10) ||
  'この森の灯りは' || char(13, 10) || '迷った者の足もとを' || char(13, 10) ||
  '照らすためにある' || char(13, 10) || '進む者にも' || char(13, 10) ||
  '振り返る者にも' || char(13, 10) || '灯りはひとしく降る' || char(13, 10) ||
  '泉はね' || char(13, 10) || '探す者の胸の中にこそ' || char(13, 10) || '湧くのだよ', 1, 16765660, 18, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4295, 22, 2, '', 0, 18);
INSERT INTO Script (seq_no, command, ID1) VALUES (4300, 29, 2);
INSERT INTO Script (seq_no, command, command_mode, Image_ID) VALUES (4310, 19, 1, 50);
-- What the spirit says next depends on the choice (flag 1).
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4320, 12, 70, 346, 20, 128, 600, 2, 8, 1, 0, 255);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (4330, 22, 1, '【狐の面のひと】', 1, 1, 6, 16, 2);
INSERT INTO Script (seq_no, command, command_mode, c1, c2, c7) VALUES (4340, 85, 0, 1, 1, 4400);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c4, c5, c7)
  VALUES (4350, 22, 1, '「道を引き返そうとしたね。迷ったときに立ち止まれるのも、大事な勇気だよ」', 1, 16765660, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4355, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, c3) VALUES (4360, 82, 4450);
INSERT INTO Script (seq_no, command, label) VALUES (4400, 84, '光を追った者へ');
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c4, c5, c7)
  VALUES (4410, 22, 1, '「光を怖れず、まっすぐ追ってきたね。そのまっすぐさが、灯りを呼んだのだよ」', 1, 16765660, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4415, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, label) VALUES (4450, 84, 'ありがとう');
INSERT INTO Script (seq_no, command, ID1) VALUES (4460, 29, 1);
-- Akari's thanks, with her voice: loaded first, then played from the idle channel.
INSERT INTO Script (seq_no, command, ID1, label, text_exec) VALUES (4470, 75, 2, 'se.qda', 'voice_akari.wav');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID) VALUES (4480, 11, 10, 12, 31);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (4490, 22, 1, '【アカリ】', 1, 1, 12495615, 16, 2);
INSERT INTO Script (seq_no, command, command_mode, ID1, c1) VALUES (4500, 77, 1, 2, 500);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (4510, 22, 1, '「ありがとう……！」', 1, 16, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (4515, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (4520, 76, 2);
INSERT INTO Script (seq_no, command, ID1) VALUES (4530, 29, 1);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4540, 19, 1, 70, 2, 8, 1, 255, 0);
-- The spirit fades away to the chime, played again from its channel.
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (4550, 19, 1, 35, 2, 24, 1, 255, 0);
INSERT INTO Script (seq_no, command, ID1) VALUES (4560, 78, 3);
INSERT INTO Script (seq_no, command, command_mode, ID1, c1) VALUES (4570, 77, 1, 3, 450);

-- ───────────────────────────── Scene 4: under the stars ─────────────────────────────
INSERT INTO Script (seq_no, command, label) VALUES (5000, 83, '星降る丘');
-- A scene start is where loading a save or skipping restarts, after a reset that frees every
-- picture and window: it loads what the scene shows (placing rows below show it) and starts
-- the music again; on the way through it changes nothing that is on the screen.
INSERT INTO Script (seq_no, command, command_mode, ID1, label, text_exec)
  VALUES (5001, 1, 3, 4, 'fx.qda', 'mask_iris.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (5002, 1, 2, 8, 70, 'fx.qda', 'panel_text.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, c5, c6, c7)
  VALUES (5003, 21, 0, 1, 80, 358, 44, 100, 552, 16, 0, 90);
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, c1, c2, c3, c4, c5, c6, c7)
  VALUES (5004, 21, 0, 3, 88, 136, 120, 130, 400, 28, 0, 92);
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (5005, 1, 2, 11, 31, 'chara.qda', 'chara_akari.bmp');
INSERT INTO Script (seq_no, command, command_mode, ID1, Image_ID, label, text_exec)
  VALUES (5006, 1, 2, 13, 33, 'chara.qda', 'chara_sou.bmp');
INSERT INTO Script (seq_no, command, ID1, Image_ID, label, text_exec)
  VALUES (5007, 1, 5, 40, 'fx.qda', 'light_fireflies.bmp');
INSERT INTO Script (seq_no, command, ID1) VALUES (5008, 71, 2);
INSERT INTO Script (seq_no, ExecTime, command, ID1, Image_ID, label, text_exec)
  VALUES (5010, 1400, 1, 1, 10, 'bg.qda', 'bg_night.bmp');
INSERT INTO Script (seq_no, ExecTime, command, command_mode, Image_ID) VALUES (5020, 1400, 19, 1, 41);
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1) VALUES (5030, 1400, 14, 31, 1);
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1) VALUES (5040, 1400, 14, 33, 3);
-- Fireflies over the hill: a few for those who turned back (flag 1 = 2 or flag 2 = 1, either
-- will do), and they grow bright for those who followed them.
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (5050, 1400, 12, 40, 0, 0, 480, 640, 8, 1, 0, 110, 110);
INSERT INTO Script (seq_no, ExecTime, command, command_mode, c1, c2, c3, c4, c7)
  VALUES (5052, 1400, 85, 1, 1, 2, 2, 1, 5056);
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (5054, 1400, 12, 40, 0, 0, 480, 640, 8, 40, 1, 110, 210);
INSERT INTO Script (seq_no, ExecTime, command, label) VALUES (5056, 1400, 84, '丘の蛍');
-- The starry hill opens from the centre of the screen (iris mask).
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, Effect, e_time, e_mode, e_start, e_end, e_FileID)
  VALUES (5060, 1400, 14, 10, 3, 40, 1, 0, 255, 4);
INSERT INTO Script (seq_no, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (5070, 12, 70, 346, 20, 128, 600, 2, 8, 1, 0, 255);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c5, c7)
  VALUES (5080, 22, 1, 'ふと気がつくと、ふたりは丘の上に立っていた。', 1, 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (5090, 22, 1, '見上げた空いっぱいに、星が降るように瞬いている。', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (5095, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (5100, 29, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (5110, 22, 1, '【ソウ】', 1, 1, 16763030, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (5120, 22, 1, '「……泉、見つからなかったな」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (5125, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (5130, 29, 1);
INSERT INTO Script (seq_no, command, ID1, text_exec, c1, c2, c4, c5, c7)
  VALUES (5140, 22, 1, '【アカリ】', 1, 1, 12495615, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5, c7)
  VALUES (5150, 22, 1, '「ううん。ちゃんと、ここにあったよ」', 1, 16, 2);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c5) VALUES (5155, 22, 1, '', 0, 16);
INSERT INTO Script (seq_no, command, ID1) VALUES (5160, 29, 1);
INSERT INTO Script (seq_no, command, command_mode, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (5170, 19, 1, 70, 2, 8, 1, 255, 0);
-- The finished picture goes into the gallery (slot 100). The frame buffer it is taken from is
-- one frame behind the screen, so the scene is redrawn for a few frames first (a fade of Akari
-- that starts at full level and so changes nothing): then no trace of the panel is left in it.
INSERT INTO Script (seq_no, ExecTime, command, Image_ID, c1, c2, c3, c4, Effect, e_time, e_mode, e_start, e_end)
  VALUES (5175, 600, 12, 31, 80, 50, 400, 300, 2, 3, 0, 255, 255);
INSERT INTO Script (seq_no, ExecTime, command, command_mode, ID1, label) VALUES (5180, 900, 87, 2, 100, '星降る丘');
INSERT INTO Script (seq_no, command, command_mode, ID1, c1, c2) VALUES (5190, 24, 2, 3, 140, 40);
INSERT INTO Script (seq_no, command, ID1, text_exec, c2, c4, c5, c7)
  VALUES (5200, 22, 3, 'おわり', 1, 11855615, 28, 1);
INSERT INTO Script (seq_no, command, command_mode, ID1, c1, c2) VALUES (5203, 24, 1, 3, 0, 0);
INSERT INTO Script (seq_no, command) VALUES (5205, 80);
INSERT INTO Script (seq_no, command) VALUES (5210, 72);
INSERT INTO Script (seq_no, command, ID1) VALUES (5220, 29, 3);
-- Fade to black: every layer hidden, then the black picture fades in over the whole screen.
INSERT INTO Script (seq_no, command, command_mode, Image_ID) VALUES (5230, 19, 1, 40);
INSERT INTO Script (seq_no, command, command_mode) VALUES (5240, 19, 0);
INSERT INTO Script (seq_no, command, ID1, Image_ID, label, text_exec)
  VALUES (5250, 1, 1, 10, 'bg.qda', 'bg_black.bmp');
INSERT INTO Script (seq_no, command, Image_ID, Effect, e_time, e_mode, e_start, e_end)
  VALUES (5260, 14, 10, 1, 30, 1, 0, 255);
INSERT INTO Script (seq_no, command, command_mode, ID1) VALUES (5270, 0, 0, 3);
INSERT INTO Script (seq_no, command, command_mode, ID1) VALUES (5280, 0, 0, 4);
INSERT INTO Script (seq_no, command, command_mode, ID1) VALUES (5290, 0, 0, 14);
INSERT INTO Script (seq_no, ExecTime, command, label) VALUES (9000, 1500, 83, 'おしまい');

-- The grids show a one-line copy of each text.
UPDATE Script SET text_view = substr(replace(text_exec, char(13, 10), ' '), 1, 255)
  WHERE text_exec IS NOT NULL AND text_view IS NULL;
UPDATE Script SET text_view = label WHERE command = 83 AND text_view IS NULL;
