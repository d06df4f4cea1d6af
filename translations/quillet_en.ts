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
        <source>CFGForm</source>
        <translation>Settings</translation>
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
</context>
<context>
    <name>TCGCollectForm</name>
    <message>
        <source>CGCollectForm</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>TabSheet%1</source>
        <translation>Page %1</translation>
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
        <source>メインメニューに戻る</source>
        <translation>Return to the main menu</translation>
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
        <source>QuickSave</source>
        <translation>Quick save</translation>
    </message>
    <message>
        <source>SavePoint %1</source>
        <translation>Save point %1</translation>
    </message>
    <message>
        <source>消  去</source>
        <translation>Erase</translation>
    </message>
</context>
<context>
    <name>TSubForm</name>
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
        <source>次へスキップ(&amp;N)</source>
        <translation>Skip to &amp;next</translation>
    </message>
    <message>
        <source>前へ戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>メインメニューへ戻る</source>
        <translation>Return to the main menu</translation>
    </message>
    <message>
        <source>画面(&amp;D)</source>
        <translation>&amp;Display</translation>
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
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>グラフィック(&amp;G)</source>
        <translation>&amp;Gallery</translation>
    </message>
</context>
</TS>
