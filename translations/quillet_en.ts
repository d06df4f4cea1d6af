<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>ConfirmBox</name>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Quillet</name>
    <message>
        <source>%1: ゲームのデータベース quillet.dat がありません</source>
        <translation>%1: the game database quillet.dat is missing</translation>
    </message>
    <message>
        <source>%1: セーブと既読の記録を置くフォルダを作れません (%2)</source>
        <translation>%1: cannot create the folder for saves and read marks (%2)</translation>
    </message>
    <message>
        <source>実 行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>このプログラムはMMX対応CPUでしか動きません</source>
        <translation>This program runs only on a CPU with MMX support</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は有効な整数ではありません</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>%1: ゲームフォルダを開けません (%2)</source>
        <translation>%1: cannot open the game folder (%2)</translation>
    </message>
    <message>
        <source>%1: ゲームフォルダの中にファイルが見つかりません</source>
        <translation>%1: the file is not in the game folder</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>実行ループ  seq_no : %1の直前でErrorを生じています</source>
        <translation>Run loop: an error occurred just before seq_no %1</translation>
    </message>
    <message>
        <source>Quadruple D Archiveの扱えるデータではありません</source>
        <translation>This is not data that Quadruple D Archive can handle</translation>
    </message>
    <message>
        <source>アーカイブ内には指定されたID &apos;%1&apos; を持つデータが見つかりません</source>
        <translation>The archive holds no data with the ID &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: ファイルが見つかりません</source>
        <translation>%1: file not found</translation>
    </message>
    <message>
        <source>グリッドを開く</source>
        <translation>Open Grid</translation>
    </message>
    <message>
        <source>グリッドを閉じる</source>
        <translation>Close Grid</translation>
    </message>
    <message>
        <source>%1: JPEG でも BMP でもないので読み込めません</source>
        <translation>%1: cannot be read because it is neither JPEG nor BMP</translation>
    </message>
    <message>
        <source>対応するImage_IDが未設定なのでAssignは行いません</source>
        <translation>No Image_ID is set for it, so Assign is not done</translation>
    </message>
    <message>
        <source>文章を入力してください</source>
        <translation>Please enter the text</translation>
    </message>
    <message>
        <source>%1: 編集状態ではありません</source>
        <translation>%1: not being edited</translation>
    </message>
    <message>
        <source>テーブル名 &apos;%1&apos; は使えません (英数字と _ だけの名前にしてください)</source>
        <translation>The table name &apos;%1&apos; cannot be used (use only letters, digits and _)</translation>
    </message>
    <message>
        <source>%1 が見つかりません</source>
        <translation>%1 was not found</translation>
    </message>
    <message>
        <source>新規スクリプト%1を作成しました</source>
        <translation>Created the new script %1</translation>
    </message>
    <message>
        <source>%1は破棄できません</source>
        <translation>%1 cannot be deleted</translation>
    </message>
    <message>
        <source>スクリプト%1を破棄しますか？</source>
        <translation>Delete the script %1?</translation>
    </message>
    <message>
        <source>スクリプト%1を破棄しました</source>
        <translation>Deleted the script %1</translation>
    </message>
    <message>
        <source>%1から%2を全行コピーしました</source>
        <translation>Copied all rows from %1 to %2</translation>
    </message>
    <message>
        <source>テーブル &apos;%1&apos; がありません</source>
        <translation>There is no table &apos;%1&apos;</translation>
    </message>
    <message>
        <source>テーブル &apos;%1&apos; には列 &apos;%2&apos; がありません</source>
        <translation>The table &apos;%1&apos; has no column &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 の値 %2 は範囲外です</source>
        <translation>The value %2 of %1 is out of range</translation>
    </message>
    <message>
        <source>%1: 普通のファイルではありません</source>
        <translation>%1: not a regular file</translation>
    </message>
    <message>
        <source>%1: データベースファイルではありません</source>
        <translation>%1: not a database file</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>データベースに書き込めません (書き込み禁止です)</source>
        <translation>the database cannot be written (it is read-only)</translation>
    </message>
    <message>
        <source>データベースが他のプログラムに使われています</source>
        <translation>the database is in use by another program</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>reading or writing the disk failed</translation>
    </message>
    <message>
        <source>データベースが壊れています</source>
        <translation>the database is damaged</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>データベースに書き込めませんでした</source>
        <translation>the database could not be written</translation>
    </message>
    <message>
        <source>%1: 他のプログラムがデータベースをロックしています</source>
        <translation>%1: another program has locked the database</translation>
    </message>
    <message>
        <source>%1 がすでにあるため変換しません (上書きしません)</source>
        <translation>%1 already exists, so nothing is converted (it is not overwritten)</translation>
    </message>
    <message>
        <source>%1 を変換できません: %2</source>
        <translation>Cannot convert %1: %2</translation>
    </message>
    <message>
        <source>%1 は古い形式 (Jet) のデータベースですが、フォルダに書き込めないため変換できません。quillet-import %1 NEW.dat で変換してください</source>
        <translation>%1 is a database in the old format (Jet), but it cannot be converted because the folder cannot be written. Convert it with quillet-import %1 NEW.dat</translation>
    </message>
    <message>
        <source>%1 がすでにあります (上書きしません)</source>
        <translation>%1 already exists (it is not overwritten)</translation>
    </message>
    <message>
        <source>%1 を新しい形式 (SQLite) に変換しました。元のファイルは %2 に残してあります</source>
        <translation>Converted %1 to the new format (SQLite). The original file is kept as %2</translation>
    </message>
    <message>
        <source>このクエリは扱えません: %1</source>
        <translation>This query cannot be handled: %1</translation>
    </message>
    <message>
        <source>%1: フィールド &apos;%2&apos; が見つかりません</source>
        <translation>%1: field &apos;%2&apos; not found</translation>
    </message>
    <message>
        <source>%1: クエリが開かれていません</source>
        <translation>%1: the query is not open</translation>
    </message>
    <message>
        <source>%1: 現在のレコードがありません</source>
        <translation>%1: there is no current record</translation>
    </message>
    <message>
        <source>%1: フィールド番号が範囲外です</source>
        <translation>%1: field number out of range</translation>
    </message>
    <message>
        <source>%1: %2 の値 &apos;%3&apos; は整数として読めません</source>
        <translation>%1: the value &apos;%3&apos; of %2 cannot be read as an integer</translation>
    </message>
    <message>
        <source>%1: レコードまたはフィールドが範囲外です</source>
        <translation>%1: record or field out of range</translation>
    </message>
    <message>
        <source>%1: レコードが範囲外です</source>
        <translation>%1: record out of range</translation>
    </message>
    <message>
        <source>フラグ番号%1は無効です (0～100)</source>
        <translation>flag number %1 is invalid (0 to 100)</translation>
    </message>
    <message>
        <source>セーブ番号%1の行が存在しません</source>
        <translation>there is no row for save number %1</translation>
    </message>
    <message>
        <source>出力先ImageID[%1]が存在しません</source>
        <translation>the target ImageID[%1] does not exist</translation>
    </message>
    <message>
        <source>%1がみつかりません</source>
        <translation>%1 was not found</translation>
    </message>
    <message>
        <source>AssignすべきImageFileが存在しません</source>
        <translation>The ImageFile to assign does not exist</translation>
    </message>
    <message>
        <source>描画すべきImageID[%1]が存在しません</source>
        <translation>the ImageID[%1] to draw does not exist</translation>
    </message>
    <message>
        <source>表示すべきImageIDが存在しません</source>
        <translation>the ImageID to show does not exist</translation>
    </message>
    <message>
        <source>Script Error: seq%1%2</source>
        <translation>Script error at seq %1: %2</translation>
    </message>
    <message>
        <source>描画すべきImageIDが存在しません</source>
        <translation>the ImageID to draw does not exist</translation>
    </message>
    <message>
        <source>表示すべきTextIDが存在しません</source>
        <translation>the TextID to show does not exist</translation>
    </message>
    <message>
        <source>変更すべきTextIDが存在しません</source>
        <translation>the TextID to change does not exist</translation>
    </message>
    <message>
        <source>seq_no :%1 実行中にError!</source>
        <translation>Error while running seq_no %1!</translation>
    </message>
    <message>
        <source>TextFormatがみつかりません</source>
        <translation>TextFormat was not found</translation>
    </message>
    <message>
        <source>サウンドファイルが見つかりません</source>
        <translation>Sound file not found</translation>
    </message>
    <message>
        <source>表示にすべきTextID[%1]が存在しません</source>
        <translation>the TextID[%1] to show does not exist</translation>
    </message>
    <message>
        <source>表示にすべきImageID[%1]が存在しません</source>
        <translation>the ImageID[%1] to show does not exist</translation>
    </message>
    <message>
        <source>表示にすべき画像[%1]が存在しません</source>
        <translation>the picture[%1] to show does not exist</translation>
    </message>
    <message>
        <source>文字サイズ[%1]では文字を表示できません</source>
        <translation>text cannot be shown at font size [%1]</translation>
    </message>
    <message>
        <source>TextID[%1]のウィンドウ(幅%2)が1文字分(%3)より小さいため表示できません</source>
        <translation>the window of TextID[%1] (width %2) is smaller than one character (%3), so the text cannot be shown</translation>
    </message>
    <message>
        <source>TextID[%1]のウィンドウ(高さ%2)が1文字分(%3)より小さいため表示できません</source>
        <translation>the window of TextID[%1] (height %2) is smaller than one character (%3), so the text cannot be shown</translation>
    </message>
    <message>
        <source>文字送り数[%1]が負のため表示できません</source>
        <translation>the character step [%1] is negative, so the text cannot be shown</translation>
    </message>
    <message>
        <source>改行数[%1]が多すぎます(上限%2)</source>
        <translation>too many line breaks [%1] (at most %2)</translation>
    </message>
    <message>
        <source>フラグ番号[%1]が0～%2の範囲外です</source>
        <translation>flag number [%1] is outside 0 to %2</translation>
    </message>
    <message>
        <source>ゲームを終了しますか？</source>
        <translation>Quit the game?</translation>
    </message>
    <message>
        <source>お話の最初に戻りますか？
ここまでの進み具合は失われます。</source>
        <translation>Go back to the beginning of the story?
Your progress so far will be lost.</translation>
    </message>
    <message>
        <source>ロードしますか？
今のゲームの進み具合は失われます。</source>
        <translation>Load this save?
The progress of the current game will be lost.</translation>
    </message>
    <message>
        <source>このスロットにはセーブがありません。
新しくゲームを始めますか？</source>
        <translation>This slot holds no save.
Start a new game?</translation>
    </message>
    <message>
        <source>このスロットに上書きしますか？</source>
        <translation>Overwrite this slot?</translation>
    </message>
    <message>
        <source>このスロットのセーブを消去しますか？</source>
        <translation>Erase the save in this slot?</translation>
    </message>
    <message>
        <source>SelectLabel 実行部でえらーdeath</source>
        <translation>SelectLabel: an error occurred while carrying out the choice</translation>
    </message>
    <message>
        <source>実行中!</source>
        <translation>Running!</translation>
    </message>
    <message>
        <source>実行中</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>SaveLoad: SaveNo %1 がありません</source>
        <translation>SaveLoad: there is no SaveNo %1</translation>
    </message>
    <message>
        <source>セーブできませんでした (%1)</source>
        <translation>Could not save (%1)</translation>
    </message>
    <message>
        <source>ロードできませんでした (%1)</source>
        <translation>Could not load (%1)</translation>
    </message>
    <message>
        <source>開発用Loopモードなので実行停止します</source>
        <translation>Loop mode is for development: the run stops here</translation>
    </message>
    <message>
        <source>消去できませんでした (%1)</source>
        <translation>Could not erase (%1)</translation>
    </message>
    <message>
        <source>CDトラック%1の曲がありません。%2.ogg (.flac、.wav、.mp3 でも可) を置くと流れます。音楽なしで続けます。</source>
        <translation>There is no music for CD track %1. Put %2.ogg (or .flac, .wav, .mp3) there and it will play. Going on without music.</translation>
    </message>
    <message>
        <source>チャンネル番号%1は無効です、0～%2の範囲で指定してください</source>
        <translation>Channel number %1 is invalid; give a number from 0 to %2</translation>
    </message>
    <message>
        <source>アーカイブファイル %1 からの %2 のオープンに失敗しました</source>
        <translation>Could not open %2 from the archive file %1</translation>
    </message>
    <message>
        <source>%1: ファイルがありません (新しいゲームのフォルダは quillet --new DIR で作れます)</source>
        <translation>%1: there is no such file (make a new game folder with quillet --new DIR)</translation>
    </message>
    <message>
        <source>%1: 親フォルダ %2 がありません</source>
        <translation>%1: the folder %2 that would hold it does not exist</translation>
    </message>
    <message>
        <source>%1: フォルダを調べられません (%2)</source>
        <translation>%1: cannot look into the folder (%2)</translation>
    </message>
    <message>
        <source>%1: フォルダではありません</source>
        <translation>%1: not a folder</translation>
    </message>
    <message>
        <source>%1: すでにゲームのフォルダです (quillet.dat があります)</source>
        <translation>%1: already a game folder (it holds quillet.dat)</translation>
    </message>
    <message>
        <source>%1: 空のフォルダではありません (新しいゲームは、まだないフォルダか空のフォルダに作ります)</source>
        <translation>%1: the folder is not empty (a new game goes into a folder that does not exist yet, or an empty one)</translation>
    </message>
    <message>
        <source>新しいゲームのフォルダが指定されていません</source>
        <translation>No folder was given for the new game</translation>
    </message>
    <message>
        <source>%1: 新しいゲームを作れませんでした (%2)</source>
        <translation>%1: could not make the new game (%2)</translation>
    </message>
    <message>
        <source>選択肢を選ぶまで待つ</source>
        <translation>wait until a choice is taken</translation>
    </message>
    <message>
        <source>テキスト枠 %1×%2 (位置 %3, %4) は画面 (%5×%6) に収まりません</source>
        <translation>The text frame %1×%2 (at %3, %4) does not fit the screen (%5×%6)</translation>
    </message>
    <message>
        <source>%1: データベースが壊れています</source>
        <translation>%1: the database is damaged</translation>
    </message>
    <message>
        <source>%1: 読み取りの許可がありません</source>
        <translation>%1: permission denied</translation>
    </message>
    <message>
        <source>%1: データベースを開けません</source>
        <translation>%1: the database cannot be opened</translation>
    </message>
    <message>
        <source>この場面に戻りますか？</source>
        <translation>Return to this scene?</translation>
    </message>
    <message>
        <source>%1 に行 %2 がありません</source>
        <translation>%1 has no row %2</translation>
    </message>
    <message>
        <source>この場面には戻れません (%1)</source>
        <translation>Cannot return to this scene (%1)</translation>
    </message>
    <message>
        <source>この場面には正確に戻れなかったため、場面の始めから再開します</source>
        <translation>The exact page could not be reached; starting again from the beginning of the scene</translation>
    </message>
    <message>
        <source>セーブした位置を記録できませんでした (%1)</source>
        <translation>The saved page could not be recorded (%1)</translation>
    </message>
    <message>
        <source>セーブした位置が読めないため、場面の始めから再開します (%1)</source>
        <translation>The saved page cannot be read; starting again from the beginning of its scene (%1)</translation>
    </message>
    <message>
        <source>ゲームが更新されてこの場面の行が変わったため、セーブした場面の始めから再開します</source>
        <translation>The game was updated and this scene&apos;s rows changed; starting again from the beginning of the saved scene</translation>
    </message>
    <message>
        <source>メインメニューへ戻りますか？
ここまでの進み具合は失われます。</source>
        <translation>Return to the main menu?
Your progress so far will be lost.</translation>
    </message>
    <message>
        <source>セーブ %1 のデータがありません</source>
        <translation>Save point %1 holds no data</translation>
    </message>
    <message>
        <source>game.ini: LineBreakRule=%1 は使えません (plain か japanese)。plain で表示します</source>
        <translation>game.ini: LineBreakRule=%1 is not a rule (plain or japanese); lines break the plain way</translation>
    </message>
    <message>
        <source>数ではありません</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>範囲外です (%1 から %2 まで)</source>
        <translation>out of range (%1 to %2)</translation>
    </message>
    <message>
        <source>%1: 知らないオプションです</source>
        <translation>%1: unknown option</translation>
    </message>
    <message>
        <source>%1: 値は取りません</source>
        <translation>%1: takes no value</translation>
    </message>
    <message>
        <source>%1: 値 (%2) がありません</source>
        <translation>%1: missing value (%2)</translation>
    </message>
    <message>
        <source>%1: 値 (%2) が空です</source>
        <translation>%1: empty value (%2)</translation>
    </message>
    <message>
        <source>%1: 二度指定されています</source>
        <translation>%1: given twice</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: 余計な引数です</source>
        <translation>&apos;%1&apos;: unexpected argument</translation>
    </message>
    <message>
        <source>%1 %2 がありません (%3)</source>
        <translation>%1 %2 is missing (%3)</translation>
    </message>
    <message>
        <source>オプションの働きは &apos;%1 --help&apos; で見られます。
</source>
        <translation>Run &apos;%1 --help&apos; for what each option does.
</translation>
    </message>
    <message>
        <source>このヘルプを表示して終わる</source>
        <translation>print this help and exit</translation>
    </message>
    <message>
        <source>オプション:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>%1 にはフォルダが要ります</source>
        <translation>%1 needs a folder</translation>
    </message>
    <message>
        <source>知らない引数です: %1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>--new はゲームフォルダそのものを指します: --root は付けないでください</source>
        <translation>--new names the game folder itself: leave out --root</translation>
    </message>
    <message>
        <source>新しいゲーム &quot;%1&quot; を %2 に作りました:</source>
        <translation>made the new game &quot;%1&quot; in %2:</translation>
    </message>
    <message>
        <source>開発モードで開きます (quillet --dev --root %1)</source>
        <translation>opening it in development mode (quillet --dev --root %1)</translation>
    </message>
    <message>
        <source>quillet がもう一つ動いています。それを閉じてから quillet --dev --root %1 で新しいゲームを開いてください</source>
        <translation>another copy of quillet is running; close it, then open the new game with quillet --dev --root %1</translation>
    </message>
    <message>
        <source>quillet はもう動いています。そのウィンドウを前に出しました</source>
        <translation>quillet is already running; brought its window to the front</translation>
    </message>
    <message>
        <source>quillet はもう動いていますが、そのウィンドウが答えません</source>
        <translation>quillet is already running, but its window did not answer</translation>
    </message>
    <message>
        <source>%1 (それを閉じると %2 を開けます)</source>
        <translation>%1 (close it to open %2)</translation>
    </message>
    <message>
        <source>%1 で始め直せません (%2)。quillet --dev --root %1 で開いてください</source>
        <translation>cannot start again on %1 (%2); open it with quillet --dev --root %1</translation>
    </message>
    <message>
        <source>DISPLAY %1 を開けません</source>
        <translation>cannot open DISPLAY %1</translation>
    </message>
    <message>
        <source>DISPLAY が設定されていません</source>
        <translation>DISPLAY is not set</translation>
    </message>
    <message>
        <source>ディスプレイが見つかりません (%1)。ディスプレイなしでゲームフォルダを再生するのは quillet-render です</source>
        <translation>no display found (%1); quillet-render plays a game folder without one</translation>
    </message>
    <message>
        <source>使い方: quillet-check --root DIR [--dev]
</source>
        <translation>usage: quillet-check --root DIR [--dev]
</translation>
    </message>
    <message>
        <source>ゲームフォルダのスクリプトテーブルをすべて読み、行を実行したときに失敗することを
一つにつき一行 &quot;table:seq_no: 内容&quot; で表示する。
</source>
        <translation>Reads every script table of a game folder and prints a line &quot;table:seq_no:
message&quot; for each thing that will fail when the rows run.
</translation>
    </message>
    <message>
        <source>チェックするゲームフォルダ</source>
        <translation>the game folder to check</translation>
    </message>
    <message>
        <source>開発モードの読み方でチェックする: 画像と音はばらのファイル</source>
        <translation>check as development mode reads the folder: loose pictures and waves</translation>
    </message>
    <message>
        <source>使い方: quillet-commands
</source>
        <translation>usage: quillet-commands
</translation>
    </message>
    <message>
        <source>スクリプトの命令の一覧を日本語と英語の Markdown で表示する
(docs/commands.md はその出力)。
</source>
        <translation>Prints the script command reference as Markdown, Japanese and English
(docs/commands.md is its output).
</translation>
    </message>
    <message>
        <source>終了ステータス: 0 表示した、1 書き出せなかった、2 使い方の誤り。</source>
        <translation>Exit status: 0 printed, 1 it could not be written, 2 bad usage.</translation>
    </message>
    <message>
        <source>一覧を書き出せませんでした</source>
        <translation>the reference could not be written</translation>
    </message>
    <message>
        <source>使い方: quillet-import OLD.dat NEW.dat
</source>
        <translation>usage: quillet-import OLD.dat NEW.dat
</translation>
    </message>
    <message>
        <source>古いプログラムの Jet 3 または Jet 4 のファイル OLD.dat の全テーブルを行ごと、新しい SQLite の
ファイル NEW.dat (まだないこと) に書き、テーブルごとの行数を表示する。
</source>
        <translation>Writes every table of the old program&apos;s Jet 3 or Jet 4 file OLD.dat, with its rows, into
the new SQLite file NEW.dat (which must not exist yet) and prints each table&apos;s row count.
</translation>
    </message>
    <message>
        <source>終了ステータス: 0 変換した、1 変換しなかった (テーブルと行を示す。何も残さない)、
2 使い方の誤り。</source>
        <translation>Exit status: 0 imported, 1 not imported (the message names the table and row; nothing
is left behind), 2 bad usage.</translation>
    </message>
    <message>
        <source>ファイルが二つ要ります: 古い OLD.dat と新しい NEW.dat</source>
        <translation>two files are needed: the old OLD.dat and the new NEW.dat</translation>
    </message>
    <message>
        <source>%1: %2 行</source>
        <translation>%1: %2 rows</translation>
    </message>
    <message>
        <source>使い方: quillet-makedemo SRC_DIR OUT_DIR
</source>
        <translation>usage: quillet-makedemo SRC_DIR OUT_DIR
</translation>
    </message>
    <message>
        <source>終了ステータス: 0 作った、1 失敗した (理由を表示する)、2 使い方の誤り。</source>
        <translation>Exit status: 0 built, 1 it failed (the message says why), 2 bad usage.</translation>
    </message>
    <message>
        <source>フォルダが二つ要ります: SRC_DIR と OUT_DIR</source>
        <translation>two folders are needed: SRC_DIR and OUT_DIR</translation>
    </message>
    <message>
        <source>配布用に書き出す書き手のゲームフォルダ</source>
        <translation>the writer&apos;s game folder to publish</translation>
    </message>
    <message>
        <source>作る配布用のフォルダ: まだないか、空であること</source>
        <translation>the published folder to make: it must not exist or be empty</translation>
    </message>
    <message>
        <source>終了ステータス: 0 書き出した、1 書き出さなかった (理由を表示する)、2 使い方の誤り。</source>
        <translation>Exit status: 0 published, 1 not published (the reasons are printed), 2 bad usage.</translation>
    </message>
    <message>
        <source>%1 を既読とセーブなしで写しています</source>
        <translation>Copying %1 without read marks and saves</translation>
    </message>
    <message>
        <source>行とフォルダのファイルを照らし合わせています</source>
        <translation>Checking the rows against the folder&apos;s files</translation>
    </message>
    <message>
        <source>%1 に詰めています (ファイル一つ)</source>
        <translation>Packing %1 (1 file)</translation>
    </message>
    <message>
        <source>%1 に詰めています (ファイル %2 個)</source>
        <translation>Packing %1 (%2 files)</translation>
    </message>
    <message>
        <source>写す game.ini も CD/ もありません</source>
        <translation>No game.ini or CD/ to copy</translation>
    </message>
    <message>
        <source>%1 を写しています</source>
        <translation>Copying %1</translation>
    </message>
    <message>
        <source>書き出したフォルダをプレイヤーのプログラムの読み方でチェックしています</source>
        <translation>Checking the published folder as a player&apos;s program reads it</translation>
    </message>
    <message>
        <source>問題が一つ見つかりました (上に示します)</source>
        <translation>1 fault found (listed above)</translation>
    </message>
    <message>
        <source>問題が %1 件見つかりました (上に示します)</source>
        <translation>%1 faults found (listed above)</translation>
    </message>
    <message>
        <source>%1 を %2 として書き出しました</source>
        <translation>Published %1 as %2</translation>
    </message>
    <message>
        <source>書き出しませんでした: %1</source>
        <translation>not published: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; はフォルダです</source>
        <translation>&apos;%1&apos; is a folder</translation>
    </message>
    <message>
        <source>&apos;%1&apos; を開けません: %2</source>
        <translation>cannot open &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; を読めません</source>
        <translation>cannot read &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に書けません</source>
        <translation>cannot write &apos;%1&apos;</translation>
    </message>
    <message>
        <source>項目名 &apos;%1&apos; は今のフォルダの外を指します。-o FILE で書き出し先を指定してください</source>
        <translation>entry name &apos;%1&apos; would leave the current folder; use -o FILE</translation>
    </message>
    <message>
        <source>&apos;%1&apos; を飛ばします: 前の項目が同じ名前です</source>
        <translation>skipping &apos;%1&apos;: an earlier entry has that name</translation>
    </message>
    <message>
        <source>&apos;%1&apos; を飛ばします: 名前が %2 の外を指します</source>
        <translation>skipping &apos;%1&apos;: the name would leave %2</translation>
    </message>
    <message>
        <source>ファイル名 &apos;%1&apos; は Shift-JIS で書けません</source>
        <translation>file name &apos;%1&apos; has no Shift-JIS form</translation>
    </message>
    <message>
        <source>&apos;%1&apos; という名前のファイルが二つあります (大文字と小文字の違いは見ません)</source>
        <translation>two files are named &apos;%1&apos; (letter case aside)</translation>
    </message>
    <message>
        <source>使い方: quillet-qda list ARCHIVE
       quillet-qda extract ARCHIVE NAME [-o FILE]
       quillet-qda extract-all ARCHIVE DIR
       quillet-qda pack [--compress] ARCHIVE FILE...
</source>
        <translation>usage: quillet-qda list ARCHIVE
       quillet-qda extract ARCHIVE NAME [-o FILE]
       quillet-qda extract-all ARCHIVE DIR
       quillet-qda pack [--compress] ARCHIVE FILE...
</translation>
    </message>
    <message>
        <source>配布されたゲームが画像と音を収める QDA アーカイブを一覧し、取り出し、作る。項目名は
大文字と小文字を区別せずに比べる。
  list         項目ごとに名前、格納された大きさ、元に戻した大きさを表示する
  extract      項目 NAME を今のフォルダの下へ、項目自身の名前で書き出す
  extract-all  全項目を DIR へ書き出す (名前が DIR の外を指す項目は飛ばす)
  pack         FILE から ARCHIVE を作る。項目の名前はファイルの名前
</source>
        <translation>Lists, extracts and builds the QDA archives released games keep their pictures and waves
in. Entry names compare without regard to letter case.
  list         prints each entry: its name, stored size and size when restored
  extract      writes the entry NAME to its own name below the current folder
  extract-all  writes every entry into DIR (entries whose names would leave it are skipped)
  pack         makes ARCHIVE of the FILEs, each entry named after its file
</translation>
    </message>
    <message>
        <source>extract: 項目をこの FILE に書き出す</source>
        <translation>extract: write the entry to FILE instead</translation>
    </message>
    <message>
        <source>pack: 項目を圧縮する</source>
        <translation>pack: compress the entries</translation>
    </message>
    <message>
        <source>終了ステータス: 0 完了、1 アーカイブかファイルを読めなかった、または書けなかった
(extract-all: 飛ばした項目がある)、2 使い方の誤り。</source>
        <translation>Exit status: 0 done, 1 an archive or file could not be read or written (extract-all:
an entry was skipped), 2 bad usage.</translation>
    </message>
    <message>
        <source>コマンドがありません (list、extract、extract-all、pack のどれか)</source>
        <translation>no command given (list, extract, extract-all or pack)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: 知らないコマンドです (list、extract、extract-all、pack のどれか)</source>
        <translation>&apos;%1&apos;: unknown command (list, extract, extract-all or pack)</translation>
    </message>
    <message>
        <source>%1: 引数は %2 です</source>
        <translation>%1: expects %2</translation>
    </message>
    <message>
        <source>-o: extract だけが取ります</source>
        <translation>-o: only extract takes it</translation>
    </message>
    <message>
        <source>--compress: pack だけが取ります</source>
        <translation>--compress: only pack takes it</translation>
    </message>
    <message>
        <source>quillet.dat にテーブル &apos;%1&apos; がありません</source>
        <translation>quillet.dat has no table &apos;%1&apos;</translation>
    </message>
    <message>
        <source>テーブル &apos;%1&apos; はスクリプトのテーブルではありません: 列 %2 がありません</source>
        <translation>table &apos;%1&apos; is no script table: it lacks the column %2</translation>
    </message>
    <message>
        <source>テーブル &apos;%1&apos; はスクリプトのテーブルではありません: %3 列 (%2) がありません</source>
        <translation>table &apos;%1&apos; is no script table: it lacks the columns %2 (%3 in all)</translation>
    </message>
    <message>
        <source>%1 にフレームを書けません: %2</source>
        <translation>cannot write frames to %1: %2</translation>
    </message>
    <message>
        <source>X,Y@F (ゲーム画面の点とフレームの番号) ではありません</source>
        <translation>not X,Y@F (a point of the game screen and a frame number)</translation>
    </message>
    <message>
        <source>フレームの番号が負です</source>
        <translation>the frame number is negative</translation>
    </message>
    <message>
        <source>使い方: quillet-render [--dev] [--root DIR] [--table NAME] [--out DIR] [--frames N]
                      [--time MS] [--auto-click] [--click X,Y@F]... [--move X,Y@F]...
                      [--trace]
</source>
        <translation>usage: quillet-render [--dev] [--root DIR] [--table NAME] [--out DIR] [--frames N]
                      [--time MS] [--auto-click] [--click X,Y@F]... [--move X,Y@F]...
                      [--trace]
</translation>
    </message>
    <message>
        <source>ゲームフォルダを quillet と同じように、ただしウィンドウも聞こえる音もなく、仮想の
ミリ秒時計で再生する。
</source>
        <translation>Plays a game folder as quillet would, without a window or audible sound, on a virtual
millisecond clock.
</translation>
    </message>
    <message>
        <source>quillet --dev と同じ開発モード: 画像と音はばらのファイル</source>
        <translation>development mode, as quillet --dev runs it: loose pictures and waves</translation>
    </message>
    <message>
        <source>ゲームフォルダ (省略時は今のフォルダ)</source>
        <translation>the game folder (default: the current folder)</translation>
    </message>
    <message>
        <source>Script の代わりに quillet.dat のスクリプトテーブル NAME を実行する</source>
        <translation>run the script table NAME of quillet.dat instead of Script</translation>
    </message>
    <message>
        <source>&apos;%1&apos; はテーブル名ではありません (英数字と _、先頭は数字以外)</source>
        <translation>&apos;%1&apos; is not a table name (letters, digits and _, not starting with a digit)</translation>
    </message>
    <message>
        <source>表示したフレームをすべて DIR/000000.bmp, … に書く (DIR がなければ作る)</source>
        <translation>write every presented frame as DIR/000000.bmp, … (DIR made if missing)</translation>
    </message>
    <message>
        <source>N フレーム表示したら止める</source>
        <translation>stop after N presented frames</translation>
    </message>
    <message>
        <source>仮想の MS ミリ秒で止める (省略時は 3600000、一時間)</source>
        <translation>stop after MS virtual milliseconds (default 3600000, an hour)</translation>
    </message>
    <message>
        <source>スクリプトがクリックを待ち、選択肢がないときは必ずクリックする</source>
        <translation>click whenever the script waits for a click and shows no choice</translation>
    </message>
    <message>
        <source>フレーム F の直後にゲーム画面の点 X,Y をクリックする (何度でも)</source>
        <translation>click game-screen point X,Y right after frame F (may be given again)</translation>
    </message>
    <message>
        <source>フレーム F の直後にマウスを X,Y へ動かす、クリックなし (何度でも)</source>
        <translation>move the mouse to X,Y right after frame F, without a click (may be given again)</translation>
    </message>
    <message>
        <source>実行した行ごとに &quot;row &lt;seq_no&gt; &lt;command&gt;&quot; と表示する</source>
        <translation>print &quot;row &lt;seq_no&gt; &lt;command&gt;&quot; for every executed row</translation>
    </message>
    <message>
        <source>使い方: quillet [--dev] [--root DIR]
        quillet --new DIR
        quillet --help | --version
  --dev       開発モード: ゲーム画面のまわりに書き手のパネルを出す
  --root DIR  quillet.dat のあるゲームフォルダ (省略時は今のフォルダ)。書き込めない
              フォルダは quillet.dat の写しを $XDG_DATA_HOME/quillet/&lt;フォルダ名&gt;/ に作って
              遊び、セーブもそこに置く
  --new DIR   新しいゲームフォルダ DIR (まだないフォルダか空のフォルダ) を作り、
              短い最初の場面の入った quillet.dat、その画像、ゲームの名前
              (フォルダの名前) を書いた game.ini を置いて、
              開発モードで開く
  --help      これを表示して終わる
  --version   版を表示して終わる
</source>
        <translation>usage: quillet [--dev] [--root DIR]
       quillet --new DIR
       quillet --help | --version
  --dev       development mode: the writer&apos;s panels around the game screen
  --root DIR  the game folder holding quillet.dat (default: the current folder);
              a folder you cannot write plays from a copy of its quillet.dat in
              $XDG_DATA_HOME/quillet/&lt;folder name&gt;/, where the saves then live
  --new DIR   make a new game folder DIR (a folder that does not exist yet, or an
              empty one) holding quillet.dat with a short starter scene, its
              pictures and game.ini with the game&apos;s name (the folder&apos;s name), then
              open it in development mode
  --help      print this and end
  --version   print the version and end
</translation>
    </message>
    <message>
        <source>デモのソース SRC_DIR (ソースツリーの demo/) からデモのゲームフォルダ OUT_DIR を作る: 生成した
画像・音・音楽をアーカイブに詰め、ばらのファイルとしても置き、quillet.dat に SRC_DIR/script.sql の
行を入れる。
残っている行のセーブと既読は作り直しても残る。
</source>
        <translation>Builds the demo game folder OUT_DIR from the demo&apos;s sources SRC_DIR (demo/ of the source
tree): generated pictures, waves and music packed into archives and laid out as loose
files, and quillet.dat with SRC_DIR/script.sql&apos;s rows. Saves and read marks of rows that
are still there survive a rebuild.
</translation>
    </message>
    <message>
        <source>書き手のフォルダ DIR からプレイヤー向けのゲームフォルダ DIST を作る: スクリプトの行が名指す
画像と音はすべて、その行の label の QDA アーカイブ (label のない行は graphics.qda か
sounds.qda) に詰め、quillet.dat は既読もセーブもない写しにし、
game.ini と CD/ は写す。
</source>
        <translation>Makes DIST a game folder for players out of the writer&apos;s folder DIR: every picture and
wave the script rows name is packed into the QDA archive of the row&apos;s label (graphics.qda
or sounds.qda for rows without one), quillet.dat is copied without read marks or saves,
and game.ini and CD/ are copied.
</translation>
    </message>
    <message>
        <source>終了ステータス: 0 実行が終わった、1 エラーで止まったか始められなかった、
2 使い方の誤り、3 --frames か --time かシグナルで止めた、
4 来ないクリックを待っている。</source>
        <translation>Exit status: 0 the run ended, 1 it stopped on an error or could not start, 2 bad
usage, 3 --frames, --time or a signal stopped it, 4 it waits for a click that nothing
will deliver.</translation>
    </message>
    <message>
        <source>列 &apos;%1&apos; がありません</source>
        <translation>There is no column &apos;%1&apos;</translation>
    </message>
    <message>
        <source>フォルダはプレイヤーと同じように開く。プレイヤーが拒むフォルダは、
どこがいけないかを標準エラーに書く。</source>
        <translation>The folder is opened as the player opens it: one the player would refuse is named on
standard error with what is wrong.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 問題なし、1 問題あり (またはプレイヤーがフォルダを拒む)、
2 使い方の誤り。</source>
        <translation>Exit status: 0 nothing found, 1 faults found (or the player would refuse the folder),
2 bad usage.</translation>
    </message>
    <message>
        <source>メッセージボックスは標準エラーに &quot;message: &lt;text&gt;&quot; と表示し、そのまま答える。失敗した行の原因は &quot;cause: &lt;reason&gt;&quot; として続く。</source>
        <translation>Message boxes are printed on standard error as &quot;message: &lt;text&gt;&quot; and answered; a failed row&apos;s cause follows as &quot;cause: &lt;reason&gt;&quot;.</translation>
    </message>
    <message>
        <source>データベース</source>
        <translation>the database</translation>
    </message>
    <message>
        <source>%1: ファイルがありません</source>
        <translation>%1: no such file</translation>
    </message>
    <message>
        <source>%1: ゲームフォルダの外を指すリンクです</source>
        <translation>%1: a link that leads out of the game folder</translation>
    </message>
    <message>
        <source>%1: 読む権限がありません</source>
        <translation>%1: permission denied</translation>
    </message>
    <message>
        <source>%1: データベースではありません</source>
        <translation>%1: not a database</translation>
    </message>
    <message>
        <source>%1: ほかのプログラムがデータベースをロックしています</source>
        <translation>%1: another program keeps the database locked</translation>
    </message>
    <message>
        <source>%1: プレイヤーが読むテーブル &apos;%2&apos; がありません</source>
        <translation>%1: the game has no table &apos;%2&apos;, which the player reads</translation>
    </message>
    <message>
        <source>%1: テーブルにプレイヤーが読む列 &apos;%2&apos; がありません</source>
        <translation>%1: a table lacks the column &apos;%2&apos;, which the player reads</translation>
    </message>
    <message>
        <source>%1: テーブル &apos;%2&apos; にプレイヤーが読む列 &apos;%3&apos; がありません</source>
        <translation>%1: table &apos;%2&apos; lacks the column &apos;%3&apos;, which the player reads</translation>
    </message>
    <message>
        <source>%1: 読めません (%2)</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
    <message>
        <source>足りない列</source>
        <translation>missing columns</translation>
    </message>
    <message>
        <source>画像ファイル</source>
        <translation>pictures</translation>
    </message>
    <message>
        <source>音声ファイル</source>
        <translation>waves</translation>
    </message>
    <message>
        <source>CDトラック</source>
        <translation>CD tracks</translation>
    </message>
    <message>
        <source>ジャンプ先と選択肢の行き先</source>
        <translation>jump and choice targets</translation>
    </message>
    <message>
        <source>フラグ番号</source>
        <translation>flag numbers</translation>
    </message>
    <message>
        <source>テキストウィンドウ</source>
        <translation>text windows</translation>
    </message>
    <message>
        <source>セーブ番号</source>
        <translation>save slots</translation>
    </message>
    <message>
        <source>テーブルの切り替え</source>
        <translation>table switches</translation>
    </message>
    <message>
        <source>停止行より後の行</source>
        <translation>rows after the stop line</translation>
    </message>
    <message>
        <source>テーブルに列 %1 がないため、プログラムはこれを実行できません</source>
        <translation>the table lacks the columns %1, so the program cannot run it</translation>
    </message>
    <message>
        <source>… ほかに %1 について %2 件</source>
        <translation>… and %2 more about %1</translation>
    </message>
    <message>
        <source>この行とその後の %1 行</source>
        <translation>this row and %1 more after it</translation>
    </message>
    <message>
        <source>この行</source>
        <translation>this row</translation>
    </message>
    <message>
        <source>%1 はプレイヤーの停止行 %2 より後にあるため、ゲームでは実行されません: 小さい番号へコピー(指定)するか、小さい停止行で書いてください</source>
        <translation>%1 come after the player&apos;s stop line %2, so the game never runs them: copy them to smaller numbers (コピー(指定), Copy range) or write them with a smaller stop line</translation>
    </message>
    <message>
        <source>選択肢の行き先の行 %1: その行はありません</source>
        <translation>choice target row %1: no row has it</translation>
    </message>
    <message>
        <source>ジャンプ先の行 %1: その行はありません</source>
        <translation>jump target row %1: no row has it</translation>
    </message>
    <message>
        <source>フラグ %1 は 0～100 の外です</source>
        <translation>flag %1 is outside 0-100</translation>
    </message>
    <message>
        <source>テキストウィンドウ %1: それより前に作る行がありません</source>
        <translation>text window %1: no earlier row creates it</translation>
    </message>
    <message>
        <source>セーブ番号 %1: ゲームに SaveLoad テーブルがありません</source>
        <translation>save slot %1: the game has no SaveLoad table</translation>
    </message>
    <message>
        <source>セーブ番号 %1: SaveLoad にその番号がありません</source>
        <translation>save slot %1: SaveLoad has no such slot</translation>
    </message>
    <message>
        <source>セーブ %1 は &apos;%3&apos; の行 %2 から始め直しますが、ゲームにそのテーブルはありません</source>
        <translation>save slot %1 restarts at row %2 of &apos;%3&apos;, a table the game does not have</translation>
    </message>
    <message>
        <source>セーブ %1 は &apos;%3&apos; の行 %2 から始め直しますが、その行はありません</source>
        <translation>save slot %1 restarts at row %2 of &apos;%3&apos;, which no row has</translation>
    </message>
    <message>
        <source>%1: 古い Jet のデータベースです。先に quillet-import で変換してください</source>
        <translation>%1: an old Jet database; convert it with quillet-import first</translation>
    </message>
    <message>
        <source>CDトラック %1: ファイル %2.ogg, .flac, .wav, .mp3 のどれもありません</source>
        <translation>CD track %1: no file %2.ogg, .flac, .wav or .mp3</translation>
    </message>
    <message>
        <source>列 %1 の型 (%2) はこの変換では読めません</source>
        <translation>column %1 has a type (%2) this import does not read</translation>
    </message>
    <message>
        <source>%1: 行 %2: %3</source>
        <translation>%1: row %2: %3</translation>
    </message>
    <message>
        <source>%1: テーブルの %2 行のうち %3 行しか読めませんでした (ファイルが壊れているか途中で切れています)</source>
        <translation>%1: read %3 of the %2 rows the table holds (the file is damaged or truncated)</translation>
    </message>
    <message>
        <source>行がそのページに見つかりません</source>
        <translation>the row cannot be found on its page</translation>
    </message>
    <message>
        <source>行がそのページの外にあります</source>
        <translation>the row lies outside its page</translation>
    </message>
    <message>
        <source>行が壊れています</source>
        <translation>the row is damaged</translation>
    </message>
    <message>
        <source>値がそのページの外にあります</source>
        <translation>a value lies outside its page</translation>
    </message>
    <message>
        <source>列 %1: %2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>列 %1: 知らない型です</source>
        <translation>column %1: unknown type</translation>
    </message>
    <message>
        <source>長い値が読めないページを指しています</source>
        <translation>a long value points to a page that cannot be read</translation>
    </message>
    <message>
        <source>長い値がそのページの外にあります</source>
        <translation>a long value lies outside its page</translation>
    </message>
    <message>
        <source>長い値の見出しが途中で切れています</source>
        <translation>a long value&apos;s header is cut short</translation>
    </message>
    <message>
        <source>長い値がその行より長くなっています</source>
        <translation>a long value is longer than its row</translation>
    </message>
    <message>
        <source>長い値がそのページの行より長くなっています</source>
        <translation>a long value is longer than its page row</translation>
    </message>
    <message>
        <source>長い値のページのつながりが輪になっています</source>
        <translation>a long value&apos;s chain of pages loops</translation>
    </message>
    <message>
        <source>長い値のページの行が途中で切れています</source>
        <translation>a long value&apos;s page row is cut short</translation>
    </message>
    <message>
        <source>長い値のページのつながりが途中で終わっています</source>
        <translation>a long value&apos;s chain of pages ends early</translation>
    </message>
    <message>
        <source>Jet 3 でも Jet 4 でもないデータベースです</source>
        <translation>not a Jet 3 or Jet 4 database</translation>
    </message>
    <message>
        <source>ファイルが暗号化されていて、その鍵でページを読み解けません</source>
        <translation>the file is encoded and its pages do not decode with its key</translation>
    </message>
    <message>
        <source>テーブルの一覧が読めません</source>
        <translation>the table catalogue cannot be read</translation>
    </message>
    <message>
        <source>%1: テーブルが読めません</source>
        <translation>%1: the table cannot be read</translation>
    </message>
    <message>
        <source>%1: ファイルがすでにあります</source>
        <translation>%1: the file exists already</translation>
    </message>
    <message>
        <source>%1: Jet 3 でも Jet 4 でもないデータベースです</source>
        <translation>%1: not a Jet 3 or Jet 4 database</translation>
    </message>
    <message>
        <source>Jet の読み取りが失敗しました</source>
        <translation>the Jet reader failed</translation>
    </message>
    <message>
        <source>Jet の読み取りを始められません: %1</source>
        <translation>cannot start the Jet reader: %1</translation>
    </message>
    <message>
        <source>Jet の読み取りが %1 ms 進みませんでした。ファイルが壊れています</source>
        <translation>the Jet reader made no progress for %1 ms; the file is damaged</translation>
    </message>
    <message>
        <source>Jet の読み取りがこのファイルで失敗しました (シグナル %1)。ファイルが壊れています</source>
        <translation>the Jet reader failed on this file (signal %1); the file is damaged</translation>
    </message>
    <message>
        <source>Jet の読み取りがこのファイルで失敗しました (終了状態 %1)。ファイルが壊れています</source>
        <translation>the Jet reader failed on this file (exit status %1); the file is damaged</translation>
    </message>
    <message>
        <source>Jet の読み取りが答えずに終わりました。ファイルが壊れています</source>
        <translation>the Jet reader ended without an answer; the file is damaged</translation>
    </message>
    <message>
        <source>圧縮されたテキストに奇数個の UTF-16 のバイト列があります</source>
        <translation>compressed text has an odd run of UTF-16 bytes</translation>
    </message>
    <message>
        <source>テキストの UTF-16 のバイト数が奇数です</source>
        <translation>text has an odd number of UTF-16 bytes</translation>
    </message>
    <message>
        <source>テキストに対になっていない UTF-16 のサロゲートがあります</source>
        <translation>text holds a lone UTF-16 surrogate</translation>
    </message>
    <message>
        <source>テキストが正しい Shift-JIS ではありません</source>
        <translation>text is not valid Shift-JIS</translation>
    </message>
    <message>
        <source>日付が範囲外です</source>
        <translation>date is out of range</translation>
    </message>
    <message>
        <source>%1: 行 %2</source>
        <translation>%1: row %2</translation>
    </message>
    <message>
        <source>整合性の検査に通りませんでした</source>
        <translation>the integrity check failed</translation>
    </message>
    <message>
        <source>%1: %3 行のはずが %2 行です</source>
        <translation>%1: %2 rows instead of %3</translation>
    </message>
    <message>
        <source>画像 &apos;%1&apos; は画像用のメモリに収まりません</source>
        <translation>picture &apos;%1&apos; does not fit the picture memory</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>音声</source>
        <translation>wave</translation>
    </message>
    <message>
        <source>画像 &apos;%1&apos;</source>
        <translation>picture &apos;%1&apos;</translation>
    </message>
    <message>
        <source>音声 &apos;%1&apos;</source>
        <translation>wave &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: 行がファイルを指定していません (text_exec が空です)</source>
        <translation>%1: the row names no file (text_exec is empty)</translation>
    </message>
    <message>
        <source>%1 はゲームフォルダにありません</source>
        <translation>%1 is not in the game folder</translation>
    </message>
    <message>
        <source>%1: 行がアーカイブを指定していません (label が空です)</source>
        <translation>%1: the row names no archive (label is empty)</translation>
    </message>
    <message>
        <source>%1: アーカイブ &apos;%2&apos; はゲームフォルダにありません</source>
        <translation>%1: archive &apos;%2&apos; is not in the game folder</translation>
    </message>
    <message>
        <source>%1 (アーカイブ &apos;%2&apos;)</source>
        <translation>%1 in archive &apos;%2&apos;</translation>
    </message>
    <message>
        <source>QDAアーカイブではありません</source>
        <translation>not a QDA archive</translation>
    </message>
    <message>
        <source>%1 はアーカイブ &apos;%2&apos; にありません</source>
        <translation>%1 is not in archive &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 を読めません: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 を読み込めません: %2</source>
        <translation>%1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>%1 を再生できません: %2</source>
        <translation>%1 cannot be played: %2</translation>
    </message>
    <message>
        <source>テーブル &apos;%1&apos; への切り替え: 名前は英数字と _ だけで書きます</source>
        <translation>table switch to &apos;%1&apos;: not a plain name (letters, digits and _ only)</translation>
    </message>
    <message>
        <source>テーブル &apos;%1&apos; への切り替え: そのテーブルはありません</source>
        <translation>table switch to &apos;%1&apos;: no such table</translation>
    </message>
    <message>
        <source>テキストウィンドウの画像を作れません</source>
        <translation>the text window&apos;s picture cannot be made</translation>
    </message>
    <message>
        <source>テキストウィンドウ %1 にレイヤー %2 がありません</source>
        <translation>text window %1 has no layer %2</translation>
    </message>
    <message>
        <source>テキストウィンドウ %1 に画像 %2 がありません</source>
        <translation>text window %1 has no picture %2</translation>
    </message>
    <message>
        <source>テキストウィンドウ %1: その画像が画像用のメモリに収まりません</source>
        <translation>text window %1: its picture does not fit the picture memory</translation>
    </message>
    <message>
        <source>&apos;%1&apos; はフォルダではありません</source>
        <translation>&apos;%1&apos; is not a folder</translation>
    </message>
    <message>
        <source>&apos;%1&apos; があり、フォルダではありません</source>
        <translation>&apos;%1&apos; exists and is not a folder</translation>
    </message>
    <message>
        <source>&apos;%1&apos; があり、空ではありません</source>
        <translation>&apos;%1&apos; exists and is not empty</translation>
    </message>
    <message>
        <source>フォルダ &apos;%1&apos; がありません</source>
        <translation>the folder &apos;%1&apos; does not exist</translation>
    </message>
    <message>
        <source>&apos;%1&apos; がゲームフォルダ &apos;%2&apos; の中にあります</source>
        <translation>&apos;%1&apos; lies inside the game folder &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の隣にフォルダを作れません: %2</source>
        <translation>cannot make a folder beside &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; を書けません</source>
        <translation>cannot write &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: アーカイブ &apos;%2&apos; はフォルダの中の名前ではありません</source>
        <translation>%1: archive &apos;%2&apos; is not a name inside the folder</translation>
    </message>
    <message>
        <source>%1: アーカイブ &apos;%2&apos; はゲーム自身のファイルを置き換えてしまいます</source>
        <translation>%1: archive &apos;%2&apos; would replace a file of the game itself</translation>
    </message>
    <message>
        <source>%1 はゲームのデータベースで、%2ではありません</source>
        <translation>%1 is a database of the game, not a %2</translation>
    </message>
    <message>
        <source>%1: 名前に Shift-JIS の形がないため、どのアーカイブにも入りません</source>
        <translation>%1: the name has no Shift-JIS form, so no archive can hold it</translation>
    </message>
    <message>
        <source>%1: 名前が Shift-JIS で 255 バイトより長くなっています</source>
        <translation>%1: the name is longer than 255 bytes in Shift-JIS</translation>
    </message>
    <message>
        <source>アーカイブ &apos;%1&apos; がアーカイブ &apos;%2&apos; の中に入ってしまいます</source>
        <translation>archive &apos;%1&apos; would lie inside archive &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>QDA の項目の名前は空にできません</source>
        <translation>QDA entry names cannot be empty</translation>
    </message>
    <message>
        <source>QDA の項目の名前 &apos;%1&apos; にゼロのバイトがあります</source>
        <translation>QDA entry name &apos;%1&apos; contains a zero byte</translation>
    </message>
    <message>
        <source>QDA の項目の名前 &apos;%1&apos; には Shift-JIS の形がありません</source>
        <translation>QDA entry name &apos;%1&apos; has no Shift-JIS form</translation>
    </message>
    <message>
        <source>QDA の項目の名前 &apos;%1&apos; が Shift-JIS で %2 バイトより長くなっています</source>
        <translation>QDA entry name &apos;%1&apos; is longer than %2 bytes in Shift-JIS</translation>
    </message>
    <message>
        <source>QDA の項目 &apos;%1&apos; が 256 MiB より大きくなっています</source>
        <translation>QDA entry &apos;%1&apos; is larger than 256 MiB</translation>
    </message>
    <message>
        <source>QDA アーカイブが 4 GiB より大きくなってしまいます</source>
        <translation>QDA archive would be larger than 4 GiB</translation>
    </message>
    <message>
        <source>QDA の項目が壊れています: %1</source>
        <translation>QDA entry is damaged: %1</translation>
    </message>
    <message>
        <source>ブロックの対の表が途中で切れています</source>
        <translation>a block&apos;s pair table is cut off</translation>
    </message>
    <message>
        <source>ブロックの圧縮後の大きさが途中で切れています</source>
        <translation>a block&apos;s packed size is cut off</translation>
    </message>
    <message>
        <source>ブロックが圧縮後の大きさより短くなっています</source>
        <translation>a block is shorter than its packed size</translation>
    </message>
    <message>
        <source>対の表がコード 255 を飛び越えています</source>
        <translation>its pair table skips past code 255</translation>
    </message>
    <message>
        <source>対の表がコード 255 を越えて続いています</source>
        <translation>its pair table runs past code 255</translation>
    </message>
    <message>
        <source>RestoredLength より多くに戻ります</source>
        <translation>it restores to more than its RestoredLength</translation>
    </message>
    <message>
        <source>対の表が自分自身を限りなく指しています</source>
        <translation>its pair table refers to itself without end</translation>
    </message>
    <message>
        <source>対の表の入れ子が深すぎます</source>
        <translation>its pair table nests too deeply</translation>
    </message>
    <message>
        <source>QDA アーカイブが壊れています: %1 がファイルの外にあります</source>
        <translation>QDA archive is damaged: %1 lies outside the file</translation>
    </message>
    <message>
        <source>QDA アーカイブが読めません: %1 が途中で切れています</source>
        <translation>QDA archive cannot be read: %1 is cut off</translation>
    </message>
    <message>
        <source>RestoredLength の %1 バイトが 256 MiB を超えています</source>
        <translation>its RestoredLength of %1 bytes is beyond 256 MiB</translation>
    </message>
    <message>
        <source>RestoredLength の %2 バイトでなく %1 バイトに戻ります</source>
        <translation>it restores to %1 bytes instead of its RestoredLength of %2</translation>
    </message>
    <message>
        <source>QDA アーカイブが読めません: 位置を移せません</source>
        <translation>QDA archive cannot be read: the stream cannot seek</translation>
    </message>
    <message>
        <source>QDA アーカイブが読めません: 大きさがわかりません</source>
        <translation>QDA archive cannot be read: no size</translation>
    </message>
    <message>
        <source>見出し</source>
        <translation>the header</translation>
    </message>
    <message>
        <source>QDA アーカイブが壊れています: %1 項目の目録がファイルに収まりません</source>
        <translation>QDA archive is damaged: its directory of %1 entries does not fit the file</translation>
    </message>
    <message>
        <source>目録</source>
        <translation>the directory</translation>
    </message>
    <message>
        <source>QDA アーカイブが壊れています: 項目 &apos;%1&apos; は %2 バイトあると言い、256 MiB を超えています</source>
        <translation>QDA archive is damaged: entry &apos;%1&apos; claims %2 bytes, beyond 256 MiB</translation>
    </message>
    <message>
        <source>項目 &apos;%1&apos;</source>
        <translation>entry &apos;%1&apos;</translation>
    </message>
    <message>
        <source>QDA アーカイブを開けません: %1</source>
        <translation>QDA archive cannot be opened: %1</translation>
    </message>
    <message>
        <source>1 ページ</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 ページ</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>1 分未満</source>
        <translation>under a minute</translation>
    </message>
    <message>
        <source>約 %1 分</source>
        <translation>about %1 min</translation>
    </message>
    <message>
        <source>%1、%2 文字、%3</source>
        <translation>%1, %2 characters, %3</translation>
    </message>
    <message>
        <source>未探索</source>
        <translation>not explored</translation>
    </message>
    <message>
        <source>%1 (%2 で)</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>%1 (%2 に合流)</source>
        <translation>%1 (joins %2)</translation>
    </message>
    <message>
        <source>ルート %1 本、状態 %2 個、%4 行のうち %3 行を通りました</source>
        <translation>%1 routes, %2 states, %3 of %4 rows covered</translation>
    </message>
    <message>
        <source>%1: %3 の「%2」は行 %4 へ跳びますが、%5 にその行はありません</source>
        <translation>%1: &quot;%2&quot; at %3 jumps to row %4, which %5 does not have</translation>
    </message>
    <message>
        <source>受け持ちのプロセスが報告なしに終わりました</source>
        <translation>its worker ended without a report</translation>
    </message>
    <message>
        <source>未プレイ: ルート %1 本の上限に達しました</source>
        <translation>not played: the limit of %1 routes was reached</translation>
    </message>
    <message>
        <source>覚えきれないほど状態が多いため、合流させなかったルートがあります</source>
        <translation>too many states to remember: some routes were not merged</translation>
    </message>
    <message>
        <source>ルート %1:</source>
        <translation>route %1:</translation>
    </message>
    <message>
        <source>(選択肢なし)</source>
        <translation>(no choice)</translation>
    </message>
    <message>
        <source>結末: %1</source>
        <translation>end: %1</translation>
    </message>
    <message>
        <source>チェック: %1</source>
        <translation>check: %1</translation>
    </message>
    <message>
        <source>どのルートも通らない行 (%1):</source>
        <translation>rows no route reaches (%1):</translation>
    </message>
    <message>
        <source>一度も通らないラベル: %1:%2 %3</source>
        <translation>label never reached: %1:%2 %3</translation>
    </message>
    <message>
        <source>行き先のない選択肢: %1</source>
        <translation>choice lands nowhere: %1</translation>
    </message>
    <message>
        <source>どのルートも実行しないテーブル: %1</source>
        <translation>table no route runs: %1</translation>
    </message>
    <message>
        <source>注: %1</source>
        <translation>note: %1</translation>
    </message>
    <message>
        <source>どのルートもきれいに終わります</source>
        <translation>every route ends cleanly</translation>
    </message>
    <message>
        <source>きれいに終わらないルートがあります</source>
        <translation>not every route ends cleanly</translation>
    </message>
    <message>
        <source>選択肢</source>
        <translation>choice</translation>
    </message>
    <message>
        <source>終わり</source>
        <translation>end</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>error</translation>
    </message>
    <message>
        <source>行き止まり</source>
        <translation>dead end</translation>
    </message>
    <message>
        <source>ループ</source>
        <translation>loop</translation>
    </message>
    <message>
        <source>合流</source>
        <translation>merged</translation>
    </message>
    <message>
        <source>共有メモリを割り当てられません</source>
        <translation>cannot map the explorer&apos;s shared memory</translation>
    </message>
    <message>
        <source>同時にプレイする枠を作れません</source>
        <translation>cannot make the explorer&apos;s job slots</translation>
    </message>
    <message>
        <source>同じフラグのまま、選択肢を挟まずに %1 へ戻ります</source>
        <translation>comes back to %1 with the same flags and no choice between</translation>
    </message>
    <message>
        <source>選択肢より前に通った %1 へ戻ります</source>
        <translation>returns to %1, reached before a choice</translation>
    </message>
    <message>
        <source>%1 で別のルートに合流します</source>
        <translation>joins another route at %1</translation>
    </message>
    <message>
        <source>%1 で来ることのないものを待っています</source>
        <translation>waits at %1 for what never comes</translation>
    </message>
    <message>
        <source>%1 を過ぎ、プレイ時間で十分のあいだクリック待ちなしに進み続けます</source>
        <translation>runs on past %1 without a click wait for ten minutes of play</translation>
    </message>
    <message>
        <source>%1 を書けません</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>実行が %1 で止まりました</source>
        <translation>the run stopped at %1</translation>
    </message>
    <message>
        <source>ゲームが始まりません</source>
        <translation>the game does not start</translation>
    </message>
    <message>
        <source>%1: %2 がありません (--record で作れます)</source>
        <translation>%1: no %2 (make one with --record)</translation>
    </message>
    <message>
        <source>その画面を作れませんでした</source>
        <translation>its frame could not be made</translation>
    </message>
    <message>
        <source>記録にありません</source>
        <translation>not in the record</translation>
    </message>
    <message>
        <source>画面が違います (%1)</source>
        <translation>the frame differs (%1)</translation>
    </message>
    <message>
        <source>一時フォルダを作れません: %1</source>
        <translation>cannot make a temporary folder: %1</translation>
    </message>
    <message>
        <source>記録にないルートです</source>
        <translation>a route the record does not have</translation>
    </message>
    <message>
        <source>記録にないページです</source>
        <translation>a page the record does not have</translation>
    </message>
    <message>
        <source>記録した %1 ページがもう表示されません</source>
        <translation>%1 recorded pages are no longer shown</translation>
    </message>
    <message>
        <source>記録したルートがもうプレイされません</source>
        <translation>a recorded route no longer played</translation>
    </message>
    <message>
        <source>%1 のページ %2</source>
        <translation>%1 page %2</translation>
    </message>
    <message>
        <source>変わったところ: %1: %2</source>
        <translation>changed: %1: %2</translation>
    </message>
    <message>
        <source>どのページも記録のとおりです</source>
        <translation>every page is as recorded</translation>
    </message>
    <message>
        <source>%1 ページが記録と違います</source>
        <translation>%1 pages differ from the record</translation>
    </message>
    <message>
        <source>プレイするプロセスを始められません: %1</source>
        <translation>cannot start a worker: %1</translation>
    </message>
    <message>
        <source>未プレイ</source>
        <translation>not played</translation>
    </message>
    <message>
        <source>はじめ</source>
        <translation>start</translation>
    </message>
    <message>
        <source>ストーリーマップを配置できませんでした</source>
        <translation>the story map could not be laid out</translation>
    </message>
    <message>
        <source>ストーリーマップを %1 に書けません</source>
        <translation>cannot write the story map to %1</translation>
    </message>
    <message>
        <source>%1 に合流</source>
        <translation>joins %1</translation>
    </message>
    <message>
        <source>ページ %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>%1 の一覧を書けません</source>
        <translation>cannot write the lists of %1</translation>
    </message>
    <message>
        <source>ストーリーマップ</source>
        <translation>Story map</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>どのルートもきれいに終わります。</source>
        <translation>Every route ends cleanly.</translation>
    </message>
    <message>
        <source>きれいに終わらないルートがあります。</source>
        <translation>Not every route ends cleanly.</translation>
    </message>
    <message>
        <source>届かないところ</source>
        <translation>Unreachable</translation>
    </message>
    <message>
        <source>ラベル %1:%2 %3</source>
        <translation>label %1:%2 %3</translation>
    </message>
    <message>
        <source>どのルートも通らない行:</source>
        <translation>Rows no route reaches:</translation>
    </message>
    <message>
        <source>変わったページ</source>
        <translation>Changed pages</translation>
    </message>
    <message>
        <source>どの絵も、記録したもの、今のもの、違いを赤で並べています。</source>
        <translation>Each picture: recorded, now, and the difference in red.</translation>
    </message>
    <message>
        <source>前、今、違い</source>
        <translation>old, new, difference</translation>
    </message>
    <message>
        <source>ルートの一覧</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>使い方: quillet-explore [--root DIR] [--dev] [--table T] [--jobs N] [--max-routes N]
                        [--report DIR] [--record DIR | --compare DIR]
</source>
        <translation>usage: quillet-explore [--root DIR] [--dev] [--table T] [--jobs N] [--max-routes N]
                       [--report DIR] [--record DIR | --compare DIR]
</translation>
    </message>
    <message>
        <source>ゲームフォルダを画面なしで最初の行からすべてのルートでプレイする: 選択肢のある所では
どの選択肢も選び、同じフラグで同じ行に来たルートは合流させる。ルートの終わり方と、
どのルートも通らない行、ラベル、選択肢の行き先を表示する。
</source>
        <translation>Plays a game folder headless from its first row along every route: every choice of
every choice point, routes that reach the same row with the same flags merged. Says how
each route ends and which rows, labels and choice targets no route reaches.
</translation>
    </message>
    <message>
        <source>ゲームフォルダ (既定: 今のフォルダ)</source>
        <translation>the game folder (default: the current folder)</translation>
    </message>
    <message>
        <source>開発モード: 画像と音はばらのファイル</source>
        <translation>development mode: loose pictures and waves</translation>
    </message>
    <message>
        <source>Script でなくスクリプトテーブル T の最初の行から始める</source>
        <translation>start at the first row of script table T instead of Script</translation>
    </message>
    <message>
        <source>&apos;%1&apos; はテーブル名ではありません (英数字と _ で、数字で始まらないもの)</source>
        <translation>&apos;%1&apos; is not a table name (letters, digits and _, not starting with a digit)</translation>
    </message>
    <message>
        <source>同時にプレイするルートの数 (既定: すべてのコア)</source>
        <translation>routes played at once (default: every core)</translation>
    </message>
    <message>
        <source>プレイするルートは N 本まで (既定 10000)</source>
        <translation>play at most N routes (default 10000)</translation>
    </message>
    <message>
        <source>map.svg、index.html とページの絵を DIR に書く</source>
        <translation>write map.svg, index.html and page pictures into DIR</translation>
    </message>
    <message>
        <source>すべてのルートのページの画面と目録を DIR に記録する</source>
        <translation>store every route&apos;s page frames and a manifest in DIR</translation>
    </message>
    <message>
        <source>もう一度プレイし、記録 DIR と違うページを表示する</source>
        <translation>play again and report the pages that differ from the record DIR</translation>
    </message>
    <message>
        <source>進み具合は標準エラーに一行で表示する。</source>
        <translation>A progress line goes to standard error.</translation>
    </message>
    <message>
        <source>終了ステータス: 0 どのルートもきれいに終わり、届かない所もない
(--compare ではどのページも記録のとおり)、1 それ以外、または
ゲームが読めない、2 使い方の誤り。</source>
        <translation>Exit status: 0 every route ends cleanly and nothing is unreachable (and, with
--compare, every page is as recorded), 1 otherwise or when the game cannot be
read, 2 bad usage.</translation>
    </message>
    <message>
        <source>ルート %2 本のうち %1 本が終わり、状態 %3 個、%5 行のうち %4 行を通りました</source>
        <translation>%1 of %2 routes done, %3 states, %4 of %5 rows covered</translation>
    </message>
    <message>
        <source>%1 を作れません: %2</source>
        <translation>cannot make %1: %2</translation>
    </message>
    <message>
        <source>--record と --compare は一緒には使えません</source>
        <translation>--record and --compare cannot be given together</translation>
    </message>
    <message>
        <source>報告: %1/index.html</source>
        <translation>report: %1/index.html</translation>
    </message>
    <message>
        <source>%1 にウェブのプレイヤーがありません (%2 がない)。./quillet.sh web で作ってください</source>
        <translation>There is no web player in %1 (%2 is missing). Build it with ./quillet.sh web</translation>
    </message>
    <message>
        <source>テキストウィンドウのフォントが見つかりません (fonts-ipafont-mincho を入れてください)</source>
        <translation>No font for the text windows was found (install fonts-ipafont-mincho)</translation>
    </message>
    <message>
        <source>使い方: quillet-publish --root DIR --out DIST
       quillet-publish --root DIR --web DIST [--player DIR]
</source>
        <translation>usage: quillet-publish --root DIR --out DIST
       quillet-publish --root DIR --web DIST [--player DIR]
</translation>
    </message>
    <message>
        <source>代わりにウェブ用のフォルダ DIST を作る: index.html、プレイヤー、フォント入りのゲームパック game.qpk</source>
        <translation>make the web folder DIST instead: index.html, the player and the game pack game.qpk with its font</translation>
    </message>
    <message>
        <source>--web が写すウェブのプレイヤーのフォルダ (省略時は %1)</source>
        <translation>the folder of the web player that --web copies (default: %1)</translation>
    </message>
    <message>
        <source>--out か --web のどちらか一つを指定してください</source>
        <translation>give one of --out and --web</translation>
    </message>
    <message>
        <source>%1: この版はストーリーマップを描けません (Graphviz なしで作られています)</source>
        <translation>%1: this build cannot draw the story map (it was built without Graphviz)</translation>
    </message>
    <message>
        <source>この版は古い形式 (Jet) のデータベースを読めません。デスクトップ版の quillet-import で変換してください</source>
        <translation>This build cannot read old (Jet) databases. Convert the file with quillet-import on the desktop</translation>
    </message>
    <message>
        <source>セーブを置くフォルダが決まりません: HOME も XDG_DATA_HOME もなく、ユーザーのホームもありません</source>
        <translation>no folder for the saves: neither HOME nor XDG_DATA_HOME is set, and the user has no home</translation>
    </message>
</context>
<context>
    <name>TBacklogView</name>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>履歴はまだありません</source>
        <translation>No history yet</translation>
    </message>
    <message>
        <source>ここに戻る</source>
        <translation>Return here</translation>
    </message>
    <message>
        <source>選んだ選択肢：%1</source>
        <translation>Choice taken: %1</translation>
    </message>
    <message>
        <source>選択肢：%1</source>
        <translation>Choice: %1</translation>
    </message>
</context>
<context>
    <name>TBasicEditPanel</name>
    <message>
        <source>コピー元</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>コピー先/実行</source>
        <translation>Target/run</translation>
    </message>
    <message>
        <source>作成・破棄・コピー先のスクリプト</source>
        <translation>The script to create, drop or copy into</translation>
    </message>
    <message>
        <source>開始行</source>
        <translation>First row</translation>
    </message>
    <message>
        <source>コピーするコピー元の最初の seq_no</source>
        <translation>The first seq_no of the source to copy</translation>
    </message>
    <message>
        <source>終了行</source>
        <translation>Last row</translation>
    </message>
    <message>
        <source>コピーするコピー元の最後の seq_no</source>
        <translation>The last seq_no of the source to copy</translation>
    </message>
    <message>
        <source>開始行</source>
        <comment>the first seq_no in the target</comment>
        <translation>Target first</translation>
    </message>
    <message>
        <source>コピー先で最初の行が受け取る seq_no</source>
        <translation>The seq_no the first copied row gets in the target</translation>
    </message>
    <message>
        <source>コピー先 開始行</source>
        <translation>Target first row</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>コピー先の名前で空のスクリプトを作る</source>
        <translation>Create an empty script with the target&apos;s name</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>コピー元の全行を作業データベース db.mdb のコピー先へ追加する</source>
        <translation>Append every row of the source to the target in the working database db.mdb</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>コピー先のスクリプトを確認のうえ破棄する（script は破棄できない）</source>
        <translation>Drop the target script after asking (script cannot be dropped)</translation>
    </message>
    <message>
        <source>コピー(指定)</source>
        <translation>Copy range</translation>
    </message>
    <message>
        <source>開始行から終了行までを番号を付け直してコピー先へコピーする</source>
        <translation>Copy the rows from the first to the last row into the target, numbered anew</translation>
    </message>
    <message>
        <source>範囲コピー</source>
        <translation>Copy range</translation>
    </message>
    <message>
        <source>コピー元のスクリプト（サブグリッドに表示）。開くとサブクエリのデータベース（ふつうは quillet.dat）の一覧</source>
        <translation>The script to copy from (shown in the sub grid). Opened, it lists the tables of the sub query&apos;s database (quillet.dat unless moved)</translation>
    </message>
</context>
<context>
    <name>TBottomPanel</name>
    <message>
        <source>下パネル</source>
        <translation>Bottom panel</translation>
    </message>
    <message>
        <source>グリッドを開く</source>
        <translation>Open Grid</translation>
    </message>
    <message>
        <source>グリッドをウィンドウいっぱいに広げる／元に戻す</source>
        <translation>Spread the grid over the window, or put it back</translation>
    </message>
    <message>
        <source>実行中の行</source>
        <translation>Running row</translation>
    </message>
    <message>
        <source>実行スクリプトの現在の行</source>
        <translation>The current row of the run script</translation>
    </message>
    <message>
        <source>下ページ</source>
        <translation>Bottom pages</translation>
    </message>
    <message>
        <source>実行/コピー先のグリッド (grdMAIN)</source>
        <translation>The run/target grid (grdMAIN)</translation>
    </message>
    <message>
        <source>サブ/コピー元のグリッド (grdSUB)</source>
        <translation>The sub/source grid (grdSUB)</translation>
    </message>
    <message>
        <source>読込済画像ファイル</source>
        <translation>Loaded pictures</translation>
    </message>
    <message>
        <source>読み込まれている画像（画像番号: ファイル名）</source>
        <translation>The pictures loaded now (picture number: file name)</translation>
    </message>
    <message>
        <source>実行/コピー先</source>
        <translation>Run/target</translation>
    </message>
    <message>
        <source>サブ/コピー元</source>
        <translation>Sub/source</translation>
    </message>
    <message>
        <source>現在の行: なし</source>
        <translation>Current row: none</translation>
    </message>
    <message>
        <source>▶ 実行中の行: seq_no %1</source>
        <translation>▶ Running row: seq_no %1</translation>
    </message>
    <message>
        <source>現在の行: seq_no %1</source>
        <translation>Current row: seq_no %1</translation>
    </message>
</context>
<context>
    <name>TCDCheck</name>
    <message>
        <source>CD check</source>
        <translation>CD check</translation>
    </message>
    <message>
        <source>CD トラック</source>
        <translation>CD track</translation>
    </message>
    <message>
        <source>鳴らす CD のトラック番号（CD/trackNN の曲）</source>
        <translation>The CD track number to play (the tune CD/trackNN)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>このトラックを繰り返し鳴らす</source>
        <translation>Play this track over and over</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>CD を止める</source>
        <translation>Stop the CD</translation>
    </message>
</context>
<context>
    <name>TCFGForm</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>エンター（次へ)</source>
        <translation>Enter (next)</translation>
    </message>
    <message>
        <source>メッセージスキップ</source>
        <translation>Message skip</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>ロード</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>セーブ</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>イベントCG閲覧</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>表示言語</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>自動（デスクトップに合わせる）</source>
        <translation>Automatic (follow the desktop)</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>次回の起動から切り替わります</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>未使用：この設定は保存されますが、まだゲームには反映されません</source>
        <translation>Not used yet: this setting is saved, but the game does not act on it yet</translation>
    </message>
    <message>
        <source>簡易設定</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>基本設定</source>
        <translation>Basics</translation>
    </message>
    <message>
        <source>一度読んだ部分はスキップする</source>
        <translation>Skip text already read</translation>
    </message>
    <message>
        <source>自動読み進み機能を使用する</source>
        <translation>Advance text automatically</translation>
    </message>
    <message>
        <source>自動読み進みの時間</source>
        <translation>Auto-advance delay</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> sec</translation>
    </message>
    <message>
        <source>グラフィックの設定</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>エフェクトを使用しない</source>
        <translation>Turn effects off</translation>
    </message>
    <message>
        <source>エフェクトの表示速度</source>
        <translation>Effect speed</translation>
    </message>
    <message>
        <source> per</source>
        <translation>%</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>メッセージ表示</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Text speed</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>FAST</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>スキップ中もスムースフォントON</source>
        <translation>Smooth font while skipping too</translation>
    </message>
    <message>
        <source>上書き確認の省略</source>
        <translation>Don&apos;t ask before overwriting</translation>
    </message>
    <message>
        <source>コメントを省略</source>
        <translation>No comments</translation>
    </message>
    <message>
        <source>画面保存しない</source>
        <translation>Don&apos;t keep a screen picture</translation>
    </message>
    <message>
        <source>終了確認の省略</source>
        <translation>Don&apos;t ask before quitting</translation>
    </message>
    <message>
        <source>最初に戻る確認の省略</source>
        <translation>Don&apos;t ask before restarting</translation>
    </message>
    <message>
        <source>ロード確認の省略</source>
        <translation>Don&apos;t ask before loading</translation>
    </message>
    <message>
        <source>消去確認の省略</source>
        <translation>Don&apos;t ask before erasing</translation>
    </message>
    <message>
        <source>既読部分の自動スキップ</source>
        <translation>Skip text already read</translation>
    </message>
    <message>
        <source>ジャンプスキップモード</source>
        <translation>Jump skip mode</translation>
    </message>
    <message>
        <source>選択肢後は継続スキップ</source>
        <translation>Keep skipping after a choice</translation>
    </message>
    <message>
        <source>オートプレイ</source>
        <translation>Auto play</translation>
    </message>
    <message>
        <source>待機時間</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source> SEC</source>
        <translation> sec</translation>
    </message>
    <message>
        <source>音声と同期してオートプレイ</source>
        <translation>Auto play waits for the voice</translation>
    </message>
    <message>
        <source>音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音の設定</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音楽再生</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>効果音再生</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>音声再生</source>
        <translation>Voices</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>音声再生中は音楽の音量を下げる</source>
        <translation>Lower the music while a voice plays</translation>
    </message>
    <message>
        <source>次の音声再生まで音声を停止しない</source>
        <translation>Let a voice play on until the next one</translation>
    </message>
    <message>
        <source>CD再生ドライブの指定</source>
        <translation>CD drive</translation>
    </message>
    <message>
        <source>音楽再生に使うドライブ</source>
        <translation>Drive for music</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>文字・フォントの設定</source>
        <translation>Text and fonts</translation>
    </message>
    <message>
        <source>スムースフォントの使用</source>
        <translation>Smooth fonts</translation>
    </message>
    <message>
        <source>履歴へのスムースフォント使用</source>
        <translation>Smooth fonts in the history</translation>
    </message>
    <message>
        <source>フォントの指定</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>フォントの名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>フォントサイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>フォントの装飾</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>ノーマル</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>縁取り</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>影</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>X軸がたがた</source>
        <translation>Jagged X</translation>
    </message>
    <message>
        <source>Y軸がたがた</source>
        <translation>Jagged Y</translation>
    </message>
    <message>
        <source>XY軸がたがた</source>
        <translation>Jagged XY</translation>
    </message>
    <message>
        <source>エフェクトの設定</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>エフェクトを利用しない</source>
        <translation>Turn effects off</translation>
    </message>
    <message>
        <source>エフェクト速度</source>
        <translation>Effect speed</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>CPU利用制御</source>
        <translation>Processor use</translation>
    </message>
    <message>
        <source>CPU利用頻度精度</source>
        <translation>Idle interval</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>SLOW</translation>
    </message>
    <message>
        <source>CPUエフェクトウェイト</source>
        <translation>Wait during effects</translation>
    </message>
    <message>
        <source>CPU利用自動設定</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>低速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>最低</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>CPUパワー使用設定</source>
        <translation>Processor power</translation>
    </message>
    <message>
        <source>自動制御（推奨）</source>
        <translation>Automatic (recommended)</translation>
    </message>
    <message>
        <source>CPUの拡張命令</source>
        <translation>Processor extensions</translation>
    </message>
    <message>
        <source>MMXを利用しない</source>
        <translation>Don&apos;t use MMX</translation>
    </message>
    <message>
        <source>システム</source>
        <translation>System</translation>
    </message>
    <message>
        <source>起動時の画面設定</source>
        <translation>At start-up</translation>
    </message>
    <message>
        <source>起動時はフルスクリーン</source>
        <translation>Start in full screen</translation>
    </message>
    <message>
        <source>ウィンドウ位置を保持する</source>
        <translation>Remember the window&apos;s place</translation>
    </message>
    <message>
        <source>グラフィック品質</source>
        <translation>Picture quality</translation>
    </message>
    <message>
        <source>高画質拡大をしない</source>
        <translation>No smooth scaling</translation>
    </message>
    <message>
        <source>マルチディスプレイ</source>
        <translation>Several monitors</translation>
    </message>
    <message>
        <source>利用するモニタ</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>表示するモニターを限定しない</source>
        <translation>Any monitor</translation>
    </message>
    <message>
        <source>メインモニタに表示</source>
        <translation>The main monitor</translation>
    </message>
    <message>
        <source>アクティブなモニターに表示</source>
        <translation>The active monitor</translation>
    </message>
    <message>
        <source>履歴・バックログ</source>
        <translation>History</translation>
    </message>
    <message>
        <source>履歴バッファ保持行数</source>
        <translation>Lines kept</translation>
    </message>
    <message>
        <source>履歴で音声再生しない</source>
        <translation>No voices in the history</translation>
    </message>
    <message>
        <source>ボタン</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>マウスボタン</source>
        <translation>Mouse buttons</translation>
    </message>
    <message>
        <source>ホイールボタン</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>右クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>動作の指定</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>メニュー表示</source>
        <translation>Show the menu</translation>
    </message>
    <message>
        <source>キーボードボタン</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>強制スキップに使うボタン</source>
        <translation>Forced skip key</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>CTRL</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>SPACE</translation>
    </message>
    <message>
        <source>マウスの設定</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>自動マウス移動しない</source>
        <translation>Don&apos;t move the pointer by itself</translation>
    </message>
    <message>
        <source>カーソルを自動消去しない</source>
        <translation>Don&apos;t hide the pointer by itself</translation>
    </message>
    <message>
        <source>入力</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>ジョイスティック・マウス・キーボードの設定</source>
        <translation>Joystick, mouse and keyboard</translation>
    </message>
    <message>
        <source>キーボードを利用しない</source>
        <translation>Don&apos;t use the keyboard</translation>
    </message>
    <message>
        <source>ジョイスティックを利用しない</source>
        <translation>Don&apos;t use a joystick</translation>
    </message>
    <message>
        <source>マウスを利用しない</source>
        <translation>Don&apos;t use the mouse</translation>
    </message>
    <message>
        <source>ジョイスティックの設定</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>設定データ</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>振動機能は使用しない</source>
        <translation>No vibration</translation>
    </message>
    <message>
        <source>ジョイスティック監視周期</source>
        <translation>Joystick polling</translation>
    </message>
    <message>
        <source>監視周期</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>実行環境</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>コンピュータ情報</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>MEMORY</source>
        <translation>MEMORY</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>SCREEN</source>
        <translation>SCREEN</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>SOUND</translation>
    </message>
    <message>
        <source>GAME PAD</source>
        <translation>GAME PAD</translation>
    </message>
    <message>
        <source>DRIVES LIST</source>
        <translation>DRIVES</translation>
    </message>
    <message>
        <source>ゲーム情報</source>
        <translation>About the game</translation>
    </message>
    <message>
        <source>CopyLetters</source>
        <translation>CopyLetters</translation>
    </message>
    <message>
        <source>VersionInfo</source>
        <translation>VersionInfo</translation>
    </message>
    <message>
        <source>キャラ情報</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>キャラクターの選択</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>キャラクター情報</source>
        <translation>About the character</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>メッセージの色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>音声を再生する</source>
        <translation>Play the voice</translation>
    </message>
    <message>
        <source>色の変更</source>
        <translation>Change colour</translation>
    </message>
    <message>
        <source>デフォルトに戻す</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>適用(&amp;P)</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>ロールバック</source>
        <translation>Roll back</translation>
    </message>
    <message>
        <source>この CPU は MMX を備えています</source>
        <translation>This processor has MMX</translation>
    </message>
    <message>
        <source>この CPU は MMX を備えていません</source>
        <translation>This processor has no MMX</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>セーブした位置から再開</source>
        <translation>Resume at the saved page</translation>
    </message>
    <message>
        <source>読み上げの声</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>ゲームの言語に合わせる</source>
        <translation>The game&apos;s language</translation>
    </message>
    <message>
        <source>クリック待ちの印を表示しない</source>
        <translation>No click-wait mark</translation>
    </message>
    <message>
        <source>読み上げ</source>
        <translation>Self-voicing</translation>
    </message>
    <message>
        <source>音声付きの行も読み上げる</source>
        <translation>Read voiced lines too</translation>
    </message>
    <message>
        <source>読み上げに使える音声サービスがありません</source>
        <translation>No speech service is available for self-voicing</translation>
    </message>
    <message>
        <source>アクセシビリティ</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>ゲーム中は V キーでも切り替わります</source>
        <translation>In the game, the V key turns it on and off too</translation>
    </message>
    <message>
        <source>音声サービスに問い合わせています…</source>
        <translation>Asking the speech service…</translation>
    </message>
</context>
<context>
    <name>TCGCollectForm</name>
    <message>
        <source>CGギャラリー</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>ページ %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>TColumnHelpText</name>
    <message>
        <source>%1：この行のコマンドは読みません</source>
        <translation>%1: the row&apos;s command does not read it</translation>
    </message>
    <message>
        <source>%1（この列はその一行の写し）</source>
        <translation>%1 (this column is its one-line copy)</translation>
    </message>
    <message>
        <source>%1：%2
単位・値：%3</source>
        <translation>%1: %2
Unit or values: %3</translation>
    </message>
</context>
<context>
    <name>TConsolePage</name>
    <message>
        <source>サブ/コピー元 スクリプト制御命令</source>
        <translation>Sub/source script statements</translation>
    </message>
    <message>
        <source>実 行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>メモの命令を実行する（結果は表示しない）</source>
        <translation>Run the statement in the memo (its rows are not shown)</translation>
    </message>
    <message>
        <source>サブ/コピー元のデータベースに送る SQL 命令</source>
        <translation>SQL statements sent to the sub/source database</translation>
    </message>
    <message>
        <source>表 示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>メモの命令の結果をサブグリッドに表示する</source>
        <translation>Show the rows the memo&apos;s statement returns in the sub grid</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Success!</translation>
    </message>
</context>
<context>
    <name>TDeleteRowsCommand</name>
    <message>
        <source>行の削除</source>
        <translation>Delete row</translation>
    </message>
</context>
<context>
    <name>TEditCellCommand</name>
    <message>
        <source>セルの編集</source>
        <translation>Edit cell</translation>
    </message>
</context>
<context>
    <name>TEditForm</name>
    <message>
        <source>ドラッグで移動、矢印キーで 1 ドット、Shift+矢印で 10 ドット</source>
        <translation>Drag to move; arrow keys move 1 pixel, Shift+arrows 10 pixels</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Seq</translation>
    </message>
    <message>
        <source>次に書く行の seq_no（書くたびに 2 進む）</source>
        <translation>The seq_no of the next row written (goes up by 2 with each row)</translation>
    </message>
    <message>
        <source> ID </source>
        <translation> ID </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>行が使うレイヤーと画像の番号</source>
        <translation>The layer and picture number the rows use</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>この配置エディタを閉じる</source>
        <translation>Close this placement editor</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>簡易入力</source>
        <translation>Quick entry</translation>
    </message>
    <message>
        <source>画像 読込</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>移動</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>非表示</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>テキスト枠</source>
        <translation>Text frame</translation>
    </message>
    <message>
        <source>画像割当</source>
        <translation>Assign picture</translation>
    </message>
    <message>
        <source>画像破棄</source>
        <translation>Destroy picture</translation>
    </message>
    <message>
        <source>ドラッグで大きさを変える</source>
        <translation>Drag to resize</translation>
    </message>
    <message>
        <source>ドラッグで移動、ホイール（Shift: 横）か Ctrl+矢印でスクロール、ダブルクリックで画像に合わせる</source>
        <translation>Drag to move; the wheel (Shift: across) or Ctrl+arrows scroll; double-click fits it to the picture</translation>
    </message>
    <message>
        <source>  スクロール %1, %2</source>
        <translation>  scroll %1, %2</translation>
    </message>
</context>
<context>
    <name>TEndScreen</name>
    <message>
        <source>おしまい</source>
        <translation>The End</translation>
    </message>
    <message>
        <source>タイトルへ</source>
        <translation>To the title</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>― おしまい ―
物語はここで終わりです。</source>
        <translation>— The End —
The story ends here.</translation>
    </message>
</context>
<context>
    <name>TFileDialogs</name>
    <message>
        <source>フォルダ (*)</source>
        <translation>Folders (*)</translation>
    </message>
    <message>
        <source>表示:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>フォルダ名:</source>
        <translation>Folder name:</translation>
    </message>
</context>
<context>
    <name>TGameCheckDialog</name>
    <message>
        <source>ゲームのチェック</source>
        <translation>Game check</translation>
    </message>
    <message>
        <source>見つかった問題</source>
        <translation>Problems found</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>テーブル</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>再チェック</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>チェックできません: %1</source>
        <translation>Cannot check: %1</translation>
    </message>
    <message>
        <source>問題は見つかりませんでした</source>
        <translation>No problems found</translation>
    </message>
    <message numerus="yes">
        <source>%n 件の問題が見つかりました</source>
        <translation>
            <numerusform>%n problem found</numerusform>
            <numerusform>%n problems found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TGameScreen</name>
    <message>
        <source>ゲーム画面</source>
        <translation>Game screen</translation>
    </message>
</context>
<context>
    <name>TGridNavigator</name>
    <message>
        <source>ナビゲータ</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>先頭の行</source>
        <translation>First row</translation>
    </message>
    <message>
        <source>最後の行</source>
        <translation>Last row</translation>
    </message>
    <message>
        <source>行の挿入</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>行の削除</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>編集の取消</source>
        <translation>Cancel edit</translation>
    </message>
    <message>
        <source>再表示</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>TGridPages</name>
    <message>
        <source>実行/コピー先</source>
        <translation>Run/target</translation>
    </message>
    <message>
        <source>サブ/コピー元</source>
        <translation>Sub/source</translation>
    </message>
</context>
<context>
    <name>TGrpOpenDialog</name>
    <message>
        <source>画像を開く</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>画像ファイル (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;すべてのファイル (*)</source>
        <translation>Pictures (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;All files (*)</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>選んだ画像のプレビュー</source>
        <translation>A preview of the chosen picture</translation>
    </message>
    <message>
        <source>プレビューなし</source>
        <translation>No preview</translation>
    </message>
</context>
<context>
    <name>TLabelPicker</name>
    <message>
        <source>Seq_No</source>
        <translation>Seq_No</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>TLayerTrees</name>
    <message>
        <source>表示中オブジェクト</source>
        <translation>Shown objects</translation>
    </message>
    <message>
        <source>いま表示されているレイヤー（ID: 画像名）</source>
        <translation>The layers shown now (ID: picture name)</translation>
    </message>
    <message>
        <source>非表示オブジェクト</source>
        <translation>Hidden objects</translation>
    </message>
    <message>
        <source>作られたが表示されていないレイヤー（ID: 画像名）</source>
        <translation>The layers made but not shown (ID: picture name)</translation>
    </message>
</context>
<context>
    <name>TLeftPanel</name>
    <message>
        <source>左パネル</source>
        <translation>Left panel</translation>
    </message>
</context>
<context>
    <name>TMachineInfo</name>
    <message>
        <source>%1 × %2, %3 bit, %4 Hz</source>
        <translation>%1 × %2, %3 bit, %4 Hz</translation>
    </message>
    <message>
        <source>%1 (%2 threads)</source>
        <translation>%1 (%2 threads)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TMainMenu1</name>
    <message>
        <source>スクロール画像として読込</source>
        <translation>Open as a scrolling picture</translation>
    </message>
    <message>
        <source>画像をスクロール画像として開く</source>
        <translation>Open a picture as a scrolling picture</translation>
    </message>
    <message>
        <source>拡大縮小画像として読込</source>
        <translation>Open as a scaled picture</translation>
    </message>
    <message>
        <source>画像を拡大縮小画像として開く</source>
        <translation>Open a picture as a scaled picture</translation>
    </message>
    <message>
        <source>α付画像として読込</source>
        <translation>Open as a picture with alpha</translation>
    </message>
    <message>
        <source>画像を 32 ビットの α付画像として開く</source>
        <translation>Open a picture as a 32-bit picture with alpha</translation>
    </message>
    <message>
        <source>エフェクト範囲指定</source>
        <translation>Mark an effect area</translation>
    </message>
    <message>
        <source>画像を開いてエフェクトの範囲を指定する</source>
        <translation>Open a picture and mark the area of an effect</translation>
    </message>
    <message>
        <source>エディットフォームを開く</source>
        <translation>Open the layout editor</translation>
    </message>
    <message>
        <source>空の配置エディタを開く</source>
        <translation>Open an empty layout editor</translation>
    </message>
    <message>
        <source>実行スクリプトファイルを指定</source>
        <translation>Choose the main script file</translation>
    </message>
    <message>
        <source>実行スクリプトのクエリを別のデータベースファイルで開く</source>
        <translation>Open the main script&apos;s query from another database file</translation>
    </message>
    <message>
        <source>補助スクリプトファイルを指定</source>
        <translation>Choose the sub-script file</translation>
    </message>
    <message>
        <source>補助スクリプトのクエリを別のデータベースファイルで開く</source>
        <translation>Open the sub-script&apos;s query from another database file</translation>
    </message>
    <message>
        <source>ゲームフォルダのチェック</source>
        <translation>Check the game folder</translation>
    </message>
    <message>
        <source>実行時に失敗する画像・音・ジャンプ先などを一覧する</source>
        <translation>List the pictures, sounds, jump targets and the like that would fail while the game runs</translation>
    </message>
    <message>
        <source>グラフィック(&amp;G)  %1/%2</source>
        <translation>&amp;Gallery  %1/%2</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>実行(&amp;E)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>既読部分は早送り</source>
        <translation>Skip text already read</translation>
    </message>
    <message>
        <source>お話の最初に戻る</source>
        <translation>Restart the story</translation>
    </message>
    <message>
        <source>前へ戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>次へスキップ(&amp;N)</source>
        <translation>Skip to &amp;next</translation>
    </message>
    <message>
        <source>メインメニューへ戻る</source>
        <translation>Return to the main menu</translation>
    </message>
    <message>
        <source>クイックセーブ</source>
        <translation>Quick save</translation>
    </message>
    <message>
        <source>クイックロード</source>
        <translation>Quick load</translation>
    </message>
    <message>
        <source>設定(&amp;O)…</source>
        <translation>&amp;Settings…</translation>
    </message>
    <message>
        <source>画面(&amp;D)</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>ウィンドウモード</source>
        <translation>Window mode</translation>
    </message>
    <message>
        <source>フルスクリーンモード</source>
        <translation>Full screen mode</translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>グラフィック(&amp;G)</source>
        <translation>&amp;Gallery</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>メッセージスキップ(F4)</source>
        <translation>Message skip (F4)</translation>
    </message>
    <message>
        <source>履歴(F5)</source>
        <translation>History (F5)</translation>
    </message>
    <message>
        <source>ソフトウェア情報(F1)</source>
        <translation>About (F1)</translation>
    </message>
    <message>
        <source>新しいゲーム…</source>
        <translation>New game…</translation>
    </message>
    <message>
        <source>配布用に書き出す…</source>
        <translation>Publish for Players…</translation>
    </message>
    <message>
        <source>画像と音をアーカイブにまとめ、プレイヤーが遊べるフォルダを作る</source>
        <translation>Pack the pictures and sounds into archives and make a folder players can run</translation>
    </message>
    <message>
        <source>すぐに遊べる短い場面の入った新しいゲームのフォルダを作って開く</source>
        <translation>Make a new game folder with a short scene that plays at once, and open it</translation>
    </message>
    <message>
        <source>ストーリーマップ</source>
        <translation>Story map</translation>
    </message>
    <message>
        <source>編集(&amp;M)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>すべてのルートを遊んで、物語の地図と届かない行を示す</source>
        <translation>Plays every route and shows the map of the story and the rows no route reaches</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>クイックセーブしました</source>
        <translation>Saved to the quick slot</translation>
    </message>
    <message>
        <source>クイックセーブがありません</source>
        <translation>There is no quick save yet</translation>
    </message>
    <message>
        <source>クイックロードしました</source>
        <translation>Loaded the quick save</translation>
    </message>
    <message>
        <source>none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>読み上げに使える音声サービスがありません</source>
        <translation>No speech service is available for self-voicing</translation>
    </message>
    <message>
        <source>読み上げ：オン</source>
        <translation>Self-voicing: on</translation>
    </message>
    <message>
        <source>読み上げ：オフ</source>
        <translation>Self-voicing: off</translation>
    </message>
</context>
<context>
    <name>TNewGameDialog</name>
    <message>
        <source>新しいゲームのフォルダ</source>
        <translation>Folder of the new game</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>新しいゲーム</source>
        <translation>New game</translation>
    </message>
</context>
<context>
    <name>TPictureWindow</name>
    <message>
        <source>スクロール画像</source>
        <translation>scrolling picture</translation>
    </message>
    <message>
        <source>拡大縮小画像</source>
        <translation>stretched picture</translation>
    </message>
    <message>
        <source>α付画像</source>
        <translation>alpha picture</translation>
    </message>
    <message>
        <source>エフェクト範囲指定</source>
        <translation>effect area</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>%1として読み込んだ画像（配置エディタはまだありません）</source>
        <translation>The picture loaded as a %1 (there is no placement editor yet)</translation>
    </message>
    <message>
        <source>（画像なし）</source>
        <translation>(no picture)</translation>
    </message>
</context>
<context>
    <name>TPopupMainMenu</name>
    <message>
        <source>フルスクリーンモード</source>
        <translation>Full screen mode</translation>
    </message>
    <message>
        <source>既読部分は早送り</source>
        <translation>Skip text already read</translation>
    </message>
    <message>
        <source>お話の最初に戻る</source>
        <translation>Restart the story</translation>
    </message>
    <message>
        <source>前へ戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>次へスキップ(&amp;N)</source>
        <translation>Skip to &amp;next</translation>
    </message>
    <message>
        <source>設定(&amp;O)…</source>
        <translation>&amp;Settings…</translation>
    </message>
    <message>
        <source>セーブ(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>ロード(&amp;L)</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>ゲームを終了(&amp;X)</source>
        <translation>E&amp;xit the game</translation>
    </message>
    <message>
        <source>メインメニューへ戻る</source>
        <translation>Return to the main menu</translation>
    </message>
</context>
<context>
    <name>TPublishDialog</name>
    <message>
        <source>配布用に書き出す</source>
        <translation>Publish for Players</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>書き出しの準備をしています</source>
        <translation>Getting ready to publish</translation>
    </message>
    <message>
        <source>%1 をコピーしています (既読とセーブは消します)</source>
        <translation>Copying %1 (without read marks and saves)</translation>
    </message>
    <message>
        <source>スクリプトの行とファイルをチェックしています</source>
        <translation>Checking the script rows and their files</translation>
    </message>
    <message>
        <source>%1 を読み込んでいます</source>
        <translation>Reading %1</translation>
    </message>
    <message>
        <source>%1 にファイル %2 個をまとめています</source>
        <translation>Packing %2 files into %1</translation>
    </message>
    <message>
        <source>ほかにコピーするファイルはありません</source>
        <translation>No other files to copy</translation>
    </message>
    <message>
        <source>%1 をコピーしています</source>
        <translation>Copying %1</translation>
    </message>
    <message>
        <source>書き出したフォルダをプレイヤーとしてチェックしています</source>
        <translation>Checking the published folder as a player&apos;s program reads it</translation>
    </message>
    <message>
        <source>中止しています…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>配布用フォルダを選ぶ (空のフォルダ)</source>
        <translation>Choose the Folder to Publish To (an Empty Folder)</translation>
    </message>
    <message>
        <source>書き出す</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>配布用フォルダを書き出しました:
%1</source>
        <translation>Published the game for players in:
%1</translation>
    </message>
    <message>
        <source>書き出しを中止しました</source>
        <translation>Publishing was cancelled</translation>
    </message>
    <message>
        <source>書き出せませんでした</source>
        <translation>The game could not be published</translation>
    </message>
    <message>
        <source>%1 件の問題があります (詳細を表示で一覧します)</source>
        <translation>%1 problems found (Show Details lists them)</translation>
    </message>
</context>
<context>
    <name>TRightPanel</name>
    <message>
        <source>（空のページ）
%1はまだありません。</source>
        <translation>(empty page)
There is no %1 yet.</translation>
    </message>
    <message>
        <source>右パネル</source>
        <translation>Right panel</translation>
    </message>
    <message>
        <source>右ページ</source>
        <translation>Right pages</translation>
    </message>
    <message>
        <source>テーブルの作成・コピーと本文の修正欄</source>
        <translation>table tools and text correction</translation>
    </message>
    <message>
        <source>BasicEdit</source>
        <translation>BasicEdit</translation>
    </message>
    <message>
        <source>命令コンソール</source>
        <translation>statement console</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>テキストウィンドウとテキスト行の挿入ツール</source>
        <translation>text window and text row tool</translation>
    </message>
    <message>
        <source>TextEdit</source>
        <translation>TextEdit</translation>
    </message>
    <message>
        <source>イメージ オブジェクト</source>
        <translation>Image objects</translation>
    </message>
</context>
<context>
    <name>TRunGroup</name>
    <message>
        <source>スクリプト実行</source>
        <translation>Script run</translation>
    </message>
    <message>
        <source>実行を始める行の seq_no（Enter でグリッドをこの行へ）</source>
        <translation>The seq_no of the row to start at (Enter takes the grid there)</translation>
    </message>
    <message>
        <source>開始行</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ラベル行を選んで開始行にする</source>
        <translation>Pick a label row to start at</translation>
    </message>
    <message>
        <source>開始行ラベル</source>
        <translation>Start label</translation>
    </message>
    <message>
        <source>開始行へ</source>
        <translation>Go to start</translation>
    </message>
    <message>
        <source>グリッドを開始行へ移す</source>
        <translation>Move the grid to the start row</translation>
    </message>
    <message>
        <source>この seq_no の行まで実行して止まる（挿入行にもなる）</source>
        <translation>Run up to the row of this seq_no and stop (also where new rows go)</translation>
    </message>
    <message>
        <source>停止行</source>
        <translation>Stop row</translation>
    </message>
    <message>
        <source>Timer1: タイマー / TickCount: アイドル時 / Loop: 待ちなし</source>
        <translation>Timer1: on a timer / TickCount: when idle / Loop: without waiting</translation>
    </message>
    <message>
        <source>実行モード</source>
        <translation>Run mode</translation>
    </message>
    <message>
        <source>1 ティックのミリ秒数 (d_time)</source>
        <translation>Milliseconds per tick (d_time)</translation>
    </message>
    <message>
        <source>d_Time</source>
        <translation>d_Time</translation>
    </message>
    <message>
        <source>実行するスクリプトテーブル（開くと db.mdb の一覧）</source>
        <translation>The script table to run (opening the list reads db.mdb)</translation>
    </message>
    <message>
        <source>実行スクリプト</source>
        <translation>Run table</translation>
    </message>
    <message>
        <source>実 行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>状態を初期化して現在の行から実行</source>
        <translation>Reset the state and run from the current row</translation>
    </message>
    <message>
        <source>停 止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>実行を止める</source>
        <translation>Stop the run</translation>
    </message>
    <message>
        <source>再実行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>初期化せずに止まった行から続ける</source>
        <translation>Go on from the row it stopped at, without a reset</translation>
    </message>
    <message>
        <source>再読込</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>実行スクリプトのテーブルを読み直す</source>
        <translation>Read the run script&apos;s table again</translation>
    </message>
    <message>
        <source>画像出力</source>
        <translation>Save BMP</translation>
    </message>
    <message>
        <source>画面の代わりに Movie フォルダへ BMP を書き出す</source>
        <translation>Write BMP files to the Movie folder instead of the screen</translation>
    </message>
    <message>
        <source>出力ファイル名の頭（Movie/名前_00000.bmp）</source>
        <translation>The start of the output file names (Movie/name_00000.bmp)</translation>
    </message>
    <message>
        <source>画像出力ファイル名</source>
        <translation>BMP file name</translation>
    </message>
    <message>
        <source>ナビゲータ</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>グリッドのナビゲータ（グリッドと一緒に入ります）</source>
        <translation>The grid&apos;s navigator (comes with the grid)</translation>
    </message>
    <message>
        <source>（ナビゲータはまだありません）</source>
        <translation>(no navigator yet)</translation>
    </message>
    <message>
        <source>既定値</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>停止行と d_Time を起動時の値 (30000000 と 50) に戻す</source>
        <translation>Put the stop row and d_Time back to their start-up values (30000000 and 50)</translation>
    </message>
    <message>
        <source>前回の値</source>
        <translation>Value from the last session</translation>
    </message>
</context>
<context>
    <name>TSaveLoadForm</name>
    <message>
        <source>セーブ</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ロード</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>消 去</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Exec</source>
        <translation>Exec</translation>
    </message>
    <message>
        <source>セーブ/ロード</source>
        <translation>Save / Load</translation>
    </message>
    <message>
        <source>データー １</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>データー ２</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>データー ３</source>
        <translation>Page 3</translation>
    </message>
    <message>
        <source>クイックセーブ</source>
        <translation>Quick save</translation>
    </message>
    <message>
        <source>消  去</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>セーブ %1</source>
        <translation>Save point %1</translation>
    </message>
</context>
<context>
    <name>TScriptGrid</name>
    <message>
        <source>%1のスクリプト行（Enter で編集、Insert で挿入、Ctrl+Delete で削除、Ctrl+Z / Ctrl+Y で元に戻す・やり直し、Ctrl+F で検索）</source>
        <translation>Script rows of %1 (Enter edits, Insert inserts, Ctrl+Delete deletes, Ctrl+Z / Ctrl+Y undo and redo, Ctrl+F finds)</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>label・text_exec・text_view から探す文字（Enter で次へ）</source>
        <translation>Text to find in label, text_exec and text_view (Enter finds the next)</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>前を検索</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>前の一致する行へ（Shift+F3）</source>
        <translation>To the previous matching row (Shift+F3)</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>次を検索</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>次の一致する行へ（F3）</source>
        <translation>To the next matching row (F3)</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>直前のラベル行へ</source>
        <translation>To the label row before</translation>
    </message>
    <message>
        <source>直後のラベル行へ</source>
        <translation>To the label row after</translation>
    </message>
    <message>
        <source>行の挿入</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>この行を削除しますか？</source>
        <translation>Delete this row?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は見つかりません</source>
        <translation>&apos;%1&apos; was not found</translation>
    </message>
    <message>
        <source>検索できるのはスクリプトの行だけです（いまは命令の結果を表示中）</source>
        <translation>Only script rows can be searched (the grid shows a statement&apos;s result now)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; はこの行のほかには見つかりません</source>
        <translation>&apos;%1&apos; is found in no other row</translation>
    </message>
</context>
<context>
    <name>TScriptGridModel</name>
    <message>
        <source>&apos;%1&apos; はありません</source>
        <translation>There is no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は有効な整数ではありません</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>どのルートもこの行に届きません</source>
        <translation>No route reaches this row</translation>
    </message>
</context>
<context>
    <name>TScriptTools</name>
    <message>
        <source>実行/コピー先</source>
        <translation>Run/target</translation>
    </message>
    <message>
        <source>サブ/コピー元</source>
        <translation>Sub/source</translation>
    </message>
    <message>
        <source>あいうえお</source>
        <translation>Sample text</translation>
    </message>
    <message>
        <source>&apos;%1&apos; から窓の大きさを決められません</source>
        <translation>Cannot size the window from &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 文字 × %2 行 (%3×%4) のテキスト枠は画面 (%5×%6) に収まりません (この大きさの文字なら %7 文字 × %8 行まで)</source>
        <translation>A text frame of %1 characters × %2 lines (%3×%4) does not fit the screen (%5×%6) (at this size, at most %7 characters × %8 lines)</translation>
    </message>
</context>
<context>
    <name>TSoundCheck</name>
    <message>
        <source>Sound check</source>
        <translation>Sound check</translation>
    </message>
    <message>
        <source>サウンドファイル名</source>
        <translation>Sound file name</translation>
    </message>
    <message>
        <source>鳴らすサウンドファイル（ゲームフォルダからの名前）</source>
        <translation>The sound file to play (its name from the game folder)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>このファイルを鳴らす</source>
        <translation>Play this file</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>サウンドを止める</source>
        <translation>Stop the sound</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>終わったらもう一度鳴らす</source>
        <translation>Play it again when it ends</translation>
    </message>
</context>
<context>
    <name>TStoryMapDialog</name>
    <message>
        <source>ストーリーマップ</source>
        <translation>Story map</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>もう一度調べる</source>
        <translation>Run again</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ドラッグで移動、ホイールで拡大縮小、場面をクリックするとその行へ</source>
        <translation>Drag to move, wheel to zoom, click a scene to go to its row</translation>
    </message>
    <message>
        <source>すべてのルートを調べています…</source>
        <translation>Playing every route…</translation>
    </message>
    <message>
        <source>ルート %1/%2、状態 %3、行 %4/%5</source>
        <translation>Routes %1/%2, states %3, rows %4/%5</translation>
    </message>
    <message>
        <source>中止しました</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>すべてのルートが正しく終わります (%1)</source>
        <translation>Every route ends cleanly (%1)</translation>
    </message>
    <message>
        <source>正しく終わらないルートか、届かない行があります (%1)</source>
        <translation>A route does not end cleanly or a row is unreachable (%1)</translation>
    </message>
</context>
<context>
    <name>TTextCorrection</name>
    <message>
        <source>テキスト/ファイル名 修正欄</source>
        <translation>Text/file name correction</translation>
    </message>
    <message>
        <source>実行/コピー先の現在の行の text_exec</source>
        <translation>text_exec of the current row of run/target</translation>
    </message>
    <message>
        <source>画像名</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>画像ファイルを選んで名前を行に入れる</source>
        <translation>Choose a picture file and put its name into the row</translation>
    </message>
    <message>
        <source>サウンド名</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>サウンドファイルを選んで名前を行に入れる</source>
        <translation>Choose a sound file and put its name into the row</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>行の修正を取り消す</source>
        <translation>Throw away the changes to the row</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>修正した文章を text_exec と text_view に書き込む</source>
        <translation>Write the corrected text to text_exec and text_view</translation>
    </message>
    <message>
        <source>サウンド ファイル（*.wav） (*.wav);;スクリプト ファイル(*.mdb) (*.mdb)</source>
        <translation>Sound files (*.wav);;Script files (*.mdb)</translation>
    </message>
</context>
<context>
    <name>TTextEditPage</name>
    <message>
        <source>Text Window Create</source>
        <translation>Text Window Create</translation>
    </message>
    <message>
        <source>text_id</source>
        <translation>text_id</translation>
    </message>
    <message>
        <source>作るテキストウィンドウの番号（Image ID も同じになる）</source>
        <translation>The number of the text window to make (the Image ID follows it)</translation>
    </message>
    <message>
        <source>Image ID</source>
        <translation>Image ID</translation>
    </message>
    <message>
        <source>テキストウィンドウのレイヤー番号</source>
        <translation>The text window&apos;s layer number</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>1 行の文字数</source>
        <translation>Characters per line</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Number of lines</translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation>FontSize</translation>
    </message>
    <message>
        <source>文字の大きさ（ポイント）</source>
        <translation>Character size (points)</translation>
    </message>
    <message>
        <source>textWin</source>
        <translation>textWin</translation>
    </message>
    <message>
        <source>この大きさのテキストウィンドウを配置エディタで開く</source>
        <translation>Open a text window of this size in the placement editor</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Text Editor</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>文章を出すテキストウィンドウの番号</source>
        <translation>The number of the text window the text goes to</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Font Color</translation>
    </message>
    <message>
        <source>文字の色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Text Mode</source>
        <translation>Text Mode</translation>
    </message>
    <message>
        <source>Normal: 文章の行、それ以外: 選択肢の行</source>
        <translation>Normal: a text row; anything else: a choice row</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>選択肢を選んだとき続ける行の seq_no（0: 飛ばない）</source>
        <translation>The seq_no to go on at when the choice is taken (0: no jump)</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>選択肢を選んだとき 1 にするフラグの番号</source>
        <translation>The number of the flag set to 1 when the choice is taken</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>メモの文章を停止行に文章（選択肢）の行として挿入する</source>
        <translation>Insert the memo&apos;s text at the stop row as a text (choice) row</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>停止行にテキストウィンドウを消す行を挿入する</source>
        <translation>Insert a row that clears the text window at the stop row</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>挿入する文章（選択肢は 1 行に 1 つ）</source>
        <translation>The text to insert (one choice per line)</translation>
    </message>
    <message>
        <source>テキスト行の挿入</source>
        <translation>Insert text row</translation>
    </message>
    <message>
        <source>クリア行の挿入</source>
        <translation>Insert clear row</translation>
    </message>
    <message>
        <source>改行を付ける</source>
        <translation>Add a line break</translation>
    </message>
    <message>
        <source>文章のあとに改行する行を足す（次の文章は新しい行から）</source>
        <translation>Adds a row after the text that breaks the line (the next text starts on a new line)</translation>
    </message>
    <message>
        <source>クリック待ち</source>
        <translation>Wait for a click</translation>
    </message>
    <message>
        <source>文章を出したらクリックを待つ（外すと次の行へそのまま進む）</source>
        <translation>Waits for a click once the text is shown (unchecked: goes straight on to the next row)</translation>
    </message>
    <message>
        <source>選択肢ブロックを閉じる</source>
        <translation>Close the choice block</translation>
    </message>
    <message>
        <source>選択肢の行のあとに、選ぶまでお話を止めておく行を挿入する</source>
        <translation>Inserts, after the choice rows, the row that holds the story until a choice is taken</translation>
    </message>
</context>
<context>
    <name>TTranslation</name>
    <message>
        <source>ja</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>TWorkbench</name>
    <message>
        <source>実行スクリプトファイルを指定</source>
        <translation>Choose the run script file</translation>
    </message>
    <message>
        <source>補助スクリプトファイルを指定</source>
        <translation>Choose the sub script file</translation>
    </message>
    <message>
        <source>サウンド ファイル（*.wav） (*.wav);;スクリプト ファイル(*.mdb) (*.mdb);;すべてのファイル (*)</source>
        <translation>Sound files (*.wav);;Script files (*.mdb);;All files (*)</translation>
    </message>
    <message>
        <source>配置エディタ</source>
        <translation>Placement editor</translation>
    </message>
    <message>
        <source>配置エディタの道具はここに出ます（ファイル → スクロール画像として読込 など）</source>
        <translation>The placement editor&apos;s tools appear here (File → Open as a scrolling picture, and so on)</translation>
    </message>
</context>
</TS>
