<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP アーカイブ (*.zip)</translation>
    </message>
    <message>
        <source>Back up Flash cookies</source>
        <translation>Flash Cookie のバックアップ</translation>
    </message>
    <message>
        <source>Restore Flash cookies</source>
        <translation>Flash Cookie の復元</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>何もバックアップされませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>%1 の %n 個のファイルを %2 にバックアップしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>%1 は除外しました: %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>This backup is not restored: %1</source>
        <translation>このバックアップは復元できません: %1</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (新規)</translation>
    </message>
    <message>
        <source>%1 (a file is there)</source>
        <translation>%1 (ファイルが既にあります)</translation>
    </message>
    <message>
        <source>%1 (a newer file is there)</source>
        <translation>%1 (より新しいファイルがあります)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>%1 から %n 個のファイルを復元しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>このバックアップのファイルのうち %n 個は既にあります。置き換えますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>既にあるファイルのうち %n 個はバックアップのものより新しいです。これらも置き換えますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>既にあるファイルのうち %n 個はバックアップのものより新しいです。置き換えますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped: %1</source>
        <translation>復元が中断されました: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>中断までに %n 個のファイルを復元しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>%n 個のファイルを復元しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>%n 個のファイルはそのままにしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既にあります。置き換えますか?</translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message>
        <source>Cookies deleted: %1. Domains deleted: %2. Space freed: %3. Domains kept: %4. Files not deleted: %5.</source>
        <translation>削除した Cookie: %1。削除したドメイン: %2。空いた容量: %3。残したドメイン: %4。削除できなかったファイル: %5。</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>削除: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>削除できず: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Space freed: %1</source>
        <translation>解放: %1</translation>
    </message>
    <message>
        <source>It can be undone until %1.</source>
        <translation>%1 まで元に戻せます。</translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message>
        <source>Copy to Ruffle</source>
        <translation>Ruffle にコピー</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (skipped: %2 of the same game is newer)</source>
        <translation>%1 (スキップ: 同じゲームの %2 の方が新しい)</translation>
    </message>
    <message>
        <source>%1 (not copied: %2)</source>
        <translation>%1 (コピーされません: %2)</translation>
    </message>
    <message>
        <source>Nothing was copied: %1</source>
        <translation>何もコピーされませんでした: %1</translation>
    </message>
    <message>
        <source>%1 has no game saves to copy.</source>
        <translation>%1 にはコピーするゲームのセーブデータがありません。</translation>
    </message>
    <message>
        <source>%1: Ruffle&apos;s save of %2, this one of %3</source>
        <translation>%1: Ruffle のセーブ %2、こちら %3</translation>
    </message>
    <message>
        <source>%1 → %2 (Ruffle has a save there)</source>
        <translation>%1 → %2 (Ruffle のセーブがあります)</translation>
    </message>
    <message>
        <source>None of the saves of %1 can go to Ruffle:</source>
        <translation>%1 のセーブデータはどれも Ruffle にコピーできません:</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>%1 のセーブデータ %n 件を Ruffle にコピーしますか? 元のデータはそのまま残ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>コピーされないもの:</translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>Ruffle にはこのうち %n 件のセーブデータがすでにあります。置き換えますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy stopped: %1</source>
        <translation>コピーが中断されました: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>中断までに %n 件のセーブデータがコピーされました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>%n 件のセーブデータを %1 にコピーしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>Ruffle のセーブデータ %n 件はそのままにしました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDomainListModel</name>
    <message>
        <source>%1 (ignored: its cookies are kept)</source>
        <translation>%1 (無視: Cookie は残ります)</translation>
    </message>
    <message>
        <source>%1, ignored</source>
        <translation>%1、無視</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>TFailureText</name>
    <message>
        <source>read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>not reached inside its store (a link, another file system or no access on the way)</source>
        <translation>ストア内で到達できません (途中にリンク、別のファイルシステム、またはアクセス権なし)</translation>
    </message>
    <message>
        <source>no cookie file of the domains in the stores scanned</source>
        <translation>スキャンしたストアにこれらのドメインのクッキーファイルがありません</translation>
    </message>
    <message>
        <source>backup is not available in this build</source>
        <translation>このビルドではバックアップを利用できません</translation>
    </message>
    <message>
        <source>a name a backup cannot carry</source>
        <translation>バックアップに格納できない名前</translation>
    </message>
    <message>
        <source>not a regular file, or too large</source>
        <translation>通常のファイルではないか、大きすぎます</translation>
    </message>
    <message>
        <source>the files are more than one backup holds (%1 MiB, %2 files)</source>
        <translation>ファイルが 1 つのバックアップに収まる量を超えています (%1 MiB、%2 ファイル)</translation>
    </message>
    <message>
        <source>the archive would be larger than a restore reads</source>
        <translation>アーカイブが復元で読み込める大きさを超えます</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lorvane cannot set up scheduler because of lack of privilege.</source>
        <translation>権限が不足しているため、Lorvane は自動クリーンアップを設定できません。</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Lorvane %1 is now available. Visit the website to download your update.</source>
        <translation>Lorvane %1 が公開されました。Web サイトからアップデートをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Lorvane</source>
        <translation>Lorvane</translation>
    </message>
    <message>
        <source>Lorvane, the Flash cookie cleaner</source>
        <translation>Lorvane - Flash Cookie クリーナー</translation>
    </message>
    <message>
        <source>Nothing can be deleted or ignored until the file is repaired or removed (Clear Program Data removes it).</source>
        <translation>このファイルを修復するか削除するまで、削除も無視もできません (「データを消去」で削除できます)。</translation>
    </message>
    <message>
        <source>Lorvane cleaned Flash cookies</source>
        <translation>Lorvane が Flash Cookie を削除しました</translation>
    </message>
</context>
<context>
    <name>TFormSolContents</name>
    <message>
        <source>Flash cookies of %1</source>
        <translation>%1 の Flash Cookie</translation>
    </message>
    <message>
        <source>Looking for the files of %1…</source>
        <translation>%1 のファイルを検索しています…</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>スキャンに失敗しました: %1</translation>
    </message>
    <message>
        <source>No Flash cookie files were found for this domain.</source>
        <translation>このドメインの Flash Cookie ファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Reading file %1 of %2…</source>
        <translation>ファイルを読み込んでいます (%1/%2)…</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>%n 個は最後まで読み込めませんでした (赤で表示)。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>%n 個のファイルを読み込みました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormUndoSets</name>
    <message>
        <source>Undo a clean</source>
        <translation>クリーンを元に戻す</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Can be undone until</source>
        <translation>元に戻せる期限</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>破損</translation>
    </message>
</context>
<context>
    <name>TFrameCookieCleaner</name>
    <message>
        <source>Result:</source>
        <translation>結果:</translation>
    </message>
    <message>
        <source>Flash Cookies: Not Found</source>
        <translation>Flash Cookie: なし</translation>
    </message>
    <message>
        <source>Domain: Not Found</source>
        <translation>ドメイン: なし</translation>
    </message>
    <message>
        <source>Flash Cookies: Scanning</source>
        <translation>Flash Cookie: 検索中…</translation>
    </message>
    <message>
        <source>Domain: Scanning</source>
        <translation>ドメイン: 検索中…</translation>
    </message>
    <message numerus="yes">
        <source>Flash Cookies: %n</source>
        <translation>
            <numerusform>Flash Cookie: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Domain: %n</source>
        <translation>
            <numerusform>ドメイン: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lorvane is currently trying to retrieve flash cookie data from your file system. Please try again later.</source>
        <translation>Lorvane はファイルシステムから Flash Cookie のデータを読み込んでいます。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Cannot clear program data because the configuration file for ignored cookie list is being used. Please try again later.</source>
        <translation>無視リストのファイルが使用中のため、プログラムのデータを消去できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>スキャンに失敗しました: %1</translation>
    </message>
    <message>
        <source>The deletion failed: %1</source>
        <translation>削除に失敗しました: %1</translation>
    </message>
    <message>
        <source>A scan or a deletion is running. Back up or restore when it has finished.</source>
        <translation>スキャンまたは削除を実行中です。終了してからバックアップまたは復元してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>%n 個のファイルを削除できませんでした:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopped: only what the scan had found is shown.</source>
        <translation>停止しました: それまでに見つかったものだけを表示しています。</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>停止しました: %1</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>削除: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domain: Deleting</source>
        <translation>ドメイン: 削除中…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>The undo sets could not all be removed: %1</source>
        <translation>元に戻すためのセットをすべて削除できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieDetailedReport</name>
    <message>
        <source>Show contents</source>
        <translation>内容を表示</translation>
    </message>
    <message>
        <source>Stores: %1</source>
        <translation>保存場所: %1</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>バックアップ…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
    <message>
        <source>Copy to Ruffle…</source>
        <translation>Ruffle にコピー…</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieIgnoreList</name>
    <message>
        <source>Note: Select a cookie and click “unignore” to remove a flash cookie from the ignore list.</source>
        <translation>注: Cookie を選んで「Unignore」をクリックすると、無視リストから外れます。</translation>
    </message>
    <message>
        <source>These cookies will be deleted the next time you run Lorvane.</source>
        <translation>これらの Cookie は次回 Lorvane を実行したときに削除されます。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>TFrameGetHelp</name>
    <message>
        <source>Need help using Lorvane? Just visit our website for help with many common issues.</source>
        <translation>Lorvane の使い方でお困りですか? よくある問題の解決方法は Web サイトをご覧ください。</translation>
    </message>
    <message>
        <source>How to Use Lorvane?</source>
        <translation>Lorvane の使い方</translation>
    </message>
    <message>
        <source>Which cookies should I ignore?</source>
        <translation>無視すべき Cookie は?</translation>
    </message>
    <message>
        <source>How often should I clean cookies?</source>
        <translation>Cookie を削除する頻度は?</translation>
    </message>
    <message>
        <source>What are Flash cookies?</source>
        <translation>Flash Cookie とは?</translation>
    </message>
    <message>
        <source>Visit Online Help</source>
        <translation>オンラインヘルプ</translation>
    </message>
</context>
<context>
    <name>TFrameLearnMore</name>
    <message>
        <source>About Flash Cookies:</source>
        <translation>Flash Cookie について:</translation>
    </message>
    <message>
        <source>Flash Cookies are small bits of data saved by websites you visit. They can be used to store website settings and info (like Flash game scores), to track website behavior, and to target advertisments. These cookies can reveal what websites you have visited. Also known as PIE (persistent identification element) and LSO’s (local shared objects).</source>
        <translation>Flash Cookie は、訪れた Web サイトが保存する小さなデータです。サイトの設定や情報 (Flash ゲームのスコアなど) の保存、閲覧行動の追跡、ターゲット広告に使われることがあり、どのサイトを訪れたかが分かってしまう場合もあります。PIE (persistent identification element) や LSO (local shared objects) とも呼ばれます。</translation>
    </message>
    <message>
        <source>Legal:</source>
        <translation>ライセンス:</translation>
    </message>
    <message>
        <source>our</source>
        <translation>本</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>. Use at your own risk.</source>
        <translation> をご確認ください。ご利用は自己責任でお願いします。</translation>
    </message>
    <message>
        <source>Software EULA</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>More Products</source>
        <translation>その他の製品</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
</context>
<context>
    <name>TFrameSettings</name>
    <message>
        <source>Version %1</source>
        <translation>Ver. %1</translation>
    </message>
    <message>
        <source>About Lorvane</source>
        <translation>Lorvane について</translation>
    </message>
    <message>
        <source>Clear Program Data</source>
        <translation>データを消去</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>起動画面を表示</translation>
    </message>
    <message>
        <source>Clean Flash Cookies Automatically</source>
        <translation>Flash Cookie を自動で削除</translation>
    </message>
    <message>
        <source>  Daily</source>
        <translation>  毎日</translation>
    </message>
    <message>
        <source>  Weekly</source>
        <translation>  毎週</translation>
    </message>
    <message>
        <source>  Monthly</source>
        <translation>  毎月</translation>
    </message>
    <message>
        <source>Include other Flash players and browsers</source>
        <translation>他のプレーヤーとブラウザーも対象にする</translation>
    </message>
    <message>
        <source>Include Flash Player&apos;s caches</source>
        <translation>Flash Player のキャッシュも対象にする</translation>
    </message>
    <message>
        <source>Tell me after an automatic clean</source>
        <translation>自動削除の後に知らせる</translation>
    </message>
    <message>
        <source>Automatic cleaning is on, but its log-on entry is missing, so nothing cleans at log-on. Tick &quot;Clean Flash Cookies Automatically&quot; to set it again.</source>
        <translation>自動削除はオンですが、ログオン時の登録がないため、ログオン時には何も削除されません。「Flash Cookie を自動で削除」をオンにすると再登録されます。</translation>
    </message>
    <message>
        <source>Undo a Clean</source>
        <translation>クリーンを元に戻す</translation>
    </message>
    <message>
        <source>Keep what a clean deletes for 7 days (Undo)</source>
        <translation>クリーンで削除したものを 7 日間保管する (元に戻す)</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list and every undo set: what the cleans of the last 7 days kept can no longer be undone.</source>
        <translation>プログラム データを削除すると、無視する Cookie の一覧と元に戻すためのセットがすべて削除されます。過去 7 日間のクリーンは元に戻せなくなります。</translation>
    </message>
</context>
<context>
    <name>TFrameTarnwickIgnoreBase</name>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>ドメイン名:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>作成日時:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>アクセス:</translation>
    </message>
    <message>
        <source>Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites</source>
        <translation>注: 銀行やゲームなど、よく使う信頼できるサイトの Flash Cookie は</translation>
    </message>
    <message>
        <source>that you frequently use.</source>
        <translation>無視すると便利です。</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
    <message numerus="yes">
        <source>Cookies: %n</source>
        <translation>
            <numerusform>Cookie: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domains</source>
        <translation>ドメイン</translation>
    </message>
</context>
<context>
    <name>TImageButton</name>
    <message>
        <source>Cookie Cleaner</source>
        <translation>Cookie クリーナー</translation>
    </message>
    <message>
        <source>Shows the page that scans and deletes Flash cookies</source>
        <translation>Flash Cookie を検索して削除するページを表示します</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Shows the settings</source>
        <translation>設定を表示します</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Shows where to get help</source>
        <translation>ヘルプの入手先を表示します</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Shows what Lorvane is, with its licence</source>
        <translation>Lorvane の概要とライセンスを表示します</translation>
    </message>
    <message>
        <source>Flash Cookies</source>
        <translation>Flash Cookie</translation>
    </message>
    <message>
        <source>Shows the Flash cookies found, by domain</source>
        <translation>見つかった Flash Cookie をドメインごとに表示します</translation>
    </message>
    <message>
        <source>Ignored Cookies</source>
        <translation>無視する Cookie</translation>
    </message>
    <message>
        <source>Shows the domains whose cookies are kept</source>
        <translation>Cookie を残すドメインを表示します</translation>
    </message>
    <message>
        <source>Scan Cookies</source>
        <translation>Cookie を検索</translation>
    </message>
    <message>
        <source>Looks for Flash cookies again (F5)</source>
        <translation>Flash Cookie をもう一度検索します (F5)</translation>
    </message>
    <message>
        <source>View Cookies</source>
        <translation>Cookie を表示</translation>
    </message>
    <message>
        <source>Opens the folders of the selected domain&apos;s cookies</source>
        <translation>選択したドメインの Cookie があるフォルダーを開きます</translation>
    </message>
    <message>
        <source>Delete Cookies</source>
        <translation>Cookie を削除</translation>
    </message>
    <message>
        <source>Deletes every Flash cookie of a domain not ignored</source>
        <translation>無視していないドメインの Flash Cookie をすべて削除します</translation>
    </message>
    <message>
        <source>Ignore Cookie</source>
        <translation>Cookie を無視</translation>
    </message>
    <message>
        <source>Keeps the selected domain&apos;s cookies</source>
        <translation>選択したドメインの Cookie を残します</translation>
    </message>
    <message>
        <source>Unignore Cookie</source>
        <translation>無視を解除</translation>
    </message>
    <message>
        <source>Takes the selected domain off the ignore list</source>
        <translation>選択したドメインを無視リストから外します</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>設定をリセット</translation>
    </message>
    <message>
        <source>Puts every setting back to its default</source>
        <translation>すべての設定を既定値に戻します</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>Opens the help pages on the web site</source>
        <translation>Web サイトのヘルプページを開きます</translation>
    </message>
    <message>
        <source>Opens the product web site</source>
        <translation>製品の Web サイトを開きます</translation>
    </message>
    <message>
        <source>Closes the start screen</source>
        <translation>起動画面を閉じます</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Web サイトへ</translation>
    </message>
    <message>
        <source>Open Lorvane</source>
        <translation>Lorvane を開く</translation>
    </message>
    <message>
        <source>Flash cookie cleaner</source>
        <translation>Flash Cookie クリーナー</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>TProgramArguments</name>
    <message>
        <source>Usage: lorvane [a | e]
Finds and removes Flash cookies (Flash Player&apos;s Local Shared Objects).

  (none)     the window, after the splash screen when the setting asks for it
  a          the log-on clean: cleans without a window when it is due
  e          switches automatic cleaning and opens on the Settings page
  -h, --help prints this text
  --version  prints the version

Any other argument opens the window without splash screen and update check.
The command-line program is lorvane-cli (lorvane-cli --help).
</source>
        <translation>使い方: lorvane [a | e]
Flash Cookie (Flash Player のローカル共有オブジェクト) を検索して削除します。

  (なし)     ウィンドウを開きます (設定に応じて先に起動画面を表示)
  a          ログオン時のクリーンアップ: 予定の時期ならウィンドウなしで削除します
  e          自動クリーンアップを切り替え、設定ページを開きます
  -h, --help このテキストを表示します
  --version  バージョンを表示します

その他の引数では、起動画面と更新の確認なしでウィンドウを開きます。
コマンドライン版は lorvane-cli です (lorvane-cli --help)。
</translation>
    </message>
</context>
<context>
    <name>TSizeText</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>TSolContentsModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>AMF%1 file</source>
        <translation>AMF%1 ファイル</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>Malformed, %1</source>
        <translation>不正な形式、%1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>読み込みませんでした: %1</translation>
    </message>
    <message>
        <source>Stopped at a limit, %1</source>
        <translation>上限で停止、%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Saved %1; the original is kept in %2.</source>
        <translation>%1 を保存しました。元のファイルは %2 に保管されています。</translation>
    </message>
    <message>
        <source>Not saved: %1 was not read in full (%2); only a file read in full is changed.</source>
        <translation>保存されていません: %1 は最後まで読み取れませんでした (%2)。最後まで読み取れたファイルだけが変更されます。</translation>
    </message>
    <message>
        <source>Not saved: %1 holds an object of class &quot;%2&quot; that writes itself and is not known; only a file read in full is changed.</source>
        <translation>保存されていません: %1 には、自身を書き出す未知のクラス「%2」のオブジェクトがあります。最後まで読み取れたファイルだけが変更されます。</translation>
    </message>
    <message>
        <source>Not saved: %1 holds references to objects that are not in it; only a file read in full is changed.</source>
        <translation>保存されていません: %1 には、ファイル内にないオブジェクトへの参照があります。最後まで読み取れたファイルだけが変更されます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value of type %2: changing a value&apos;s type is not supported.</source>
        <translation>「%1」は %2 型の値ではありません: 値の型の変更はサポートされていません。</translation>
    </message>
    <message>
        <source>%1 is beyond what this value holds (%2): changing a value&apos;s type is not supported.</source>
        <translation>%1 はこの値の範囲 (%2) を超えています: 値の型の変更はサポートされていません。</translation>
    </message>
    <message>
        <source>The text is longer than this value holds (%1 bytes): changing a value&apos;s type is not supported.</source>
        <translation>テキストがこの値に収まる長さ (%1 バイト) を超えています: 値の型の変更はサポートされていません。</translation>
    </message>
    <message>
        <source>Not saved: %1 changed since it was read; open this window again.</source>
        <translation>保存されていません: %1 は読み取り後に変更されました。このウィンドウを開き直してください。</translation>
    </message>
    <message>
        <source>Not saved: the new %1 would not read back as intended (%2).</source>
        <translation>保存されていません: 新しい %1 は意図どおりに読み戻せません (%2)。</translation>
    </message>
    <message>
        <source>Not saved: the original of %1 could not be kept (%2).</source>
        <translation>保存されていません: %1 の元のファイルを保管できませんでした (%2)。</translation>
    </message>
    <message>
        <source>(no game)</source>
        <translation>(ゲームなし)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>last saved %1</source>
        <translation>最終保存 %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2).</source>
        <translation>保存されていません: %1 を書き込めませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Lorvane
Version %1</source>
        <translation>Lorvane
バージョン %1</translation>
    </message>
    <message>
        <source>Read the Lorvane welcome page in your web browser</source>
        <translation>Lorvane のようこそページをブラウザーで開く</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>使用許諾契約書</translation>
    </message>
</context>
<context>
    <name>TUndoRun</name>
    <message>
        <source>… and %1 more</source>
        <translation>… ほか %1 件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>There is nothing to undo: %1</source>
        <translation>元に戻すものはありません: %1</translation>
    </message>
    <message>
        <source>%1: saved again %2; the kept copy is of %3</source>
        <translation>%1: %2 に再保存; 保管されたコピーは %3 のもの</translation>
    </message>
    <message>
        <source>Files saved again since the clean: %1. Replace them with the copies the clean kept?</source>
        <translation>クリーン後に再保存されたファイル: %1。クリーンが保管したコピーで置き換えますか?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not verified</source>
        <translation>%1: 検証されていません</translation>
    </message>
    <message>
        <source>Files put back: %1.</source>
        <translation>元に戻したファイル: %1。</translation>
    </message>
    <message>
        <source>Files saved again since the clean, kept: %1.</source>
        <translation>クリーン後に再保存され、そのまま残したファイル: %1。</translation>
    </message>
    <message>
        <source>These could not be put back; the undo set keeps them:</source>
        <translation>次のファイルは元に戻せませんでした。元に戻すためのセットに残っています:</translation>
    </message>
</context>
</TS>
