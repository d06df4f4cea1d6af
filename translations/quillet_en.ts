<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <source>メインメニューに戻りますか？
ここまでの進み具合は失われます。</source>
        <translation>Return to the main menu?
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
        <source>SavePoint %1 のデータがありません</source>
        <translation>SavePoint %1 holds no data</translation>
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
</context>
</TS>
