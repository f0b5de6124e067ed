<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>ZIP-Archive (*.zip)</translation>
    </message>
    <message>
        <source>Back up Flash cookies</source>
        <translation>Flash-Cookies sichern</translation>
    </message>
    <message>
        <source>Restore Flash cookies</source>
        <translation>Flash-Cookies wiederherstellen</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Es wurde nichts gesichert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>%n Datei von %1 nach %2 gesichert.</numerusform>
            <numerusform>%n Dateien von %1 nach %2 gesichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>%1 ausgelassen: %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>This backup is not restored: %1</source>
        <translation>Diese Sicherung wird nicht wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (neu)</translation>
    </message>
    <message>
        <source>%1 (a file is there)</source>
        <translation>%1 (Datei vorhanden)</translation>
    </message>
    <message>
        <source>%1 (a newer file is there)</source>
        <translation>%1 (neuere Datei vorhanden)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>%n Datei aus %1 wiederherstellen?</numerusform>
            <numerusform>%n Dateien aus %1 wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>%n Datei dieser Sicherung ist bereits vorhanden. Ersetzen?</numerusform>
            <numerusform>%n Dateien dieser Sicherung sind bereits vorhanden. Ersetzen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>%n vorhandene Datei ist neuer als die der Sicherung. Auch diese ersetzen?</numerusform>
            <numerusform>%n vorhandene Dateien sind neuer als die der Sicherung. Auch diese ersetzen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>%n vorhandene Datei ist neuer als die der Sicherung. Ersetzen?</numerusform>
            <numerusform>%n vorhandene Dateien sind neuer als die der Sicherung. Ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped: %1</source>
        <translation>Die Wiederherstellung wurde abgebrochen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>Bis dahin wurde %n Datei wiederhergestellt.</numerusform>
            <numerusform>Bis dahin wurden %n Dateien wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>%n Datei wiederhergestellt.</numerusform>
            <numerusform>%n Dateien wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>%n Datei blieb unverändert.</numerusform>
            <numerusform>%n Dateien blieben unverändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 gibt es schon. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message>
        <source>Cookies deleted: %1. Domains deleted: %2. Space freed: %3. Domains kept: %4. Files not deleted: %5.</source>
        <translation>Gelöschte Cookies: %1. Gelöschte Domains: %2. Freigegeben: %3. Behaltene Domains: %4. Nicht gelöschte Dateien: %5.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Gelöscht: %n</numerusform>
            <numerusform>Gelöscht: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>Nicht gelöscht: %n</numerusform>
            <numerusform>Nicht gelöscht: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Space freed: %1</source>
        <translation>Frei: %1</translation>
    </message>
    <message>
        <source>It can be undone until %1.</source>
        <translation>Rückgängig machen möglich bis %1.</translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message>
        <source>Copy to Ruffle</source>
        <translation>Nach Ruffle kopieren</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (skipped: %2 of the same game is newer)</source>
        <translation>%1 (übersprungen: %2 desselben Spiels ist neuer)</translation>
    </message>
    <message>
        <source>%1 (not copied: %2)</source>
        <translation>%1 (nicht kopiert: %2)</translation>
    </message>
    <message>
        <source>Nothing was copied: %1</source>
        <translation>Nichts wurde kopiert: %1</translation>
    </message>
    <message>
        <source>%1 has no game saves to copy.</source>
        <translation>%1 hat keine Spielstände zum Kopieren.</translation>
    </message>
    <message>
        <source>%1: Ruffle&apos;s save of %2, this one of %3</source>
        <translation>%1: Ruffles Spielstand vom %2, dieser vom %3</translation>
    </message>
    <message>
        <source>%1 → %2 (Ruffle has a save there)</source>
        <translation>%1 → %2 (Ruffle hat dort einen Spielstand)</translation>
    </message>
    <message>
        <source>None of the saves of %1 can go to Ruffle:</source>
        <translation>Keiner der Spielstände von %1 kann nach Ruffle:</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>%n Spielstand von %1 nach Ruffle kopieren? Die Spielstände bleiben, wo sie sind.</numerusform>
            <numerusform>%n Spielstände von %1 nach Ruffle kopieren? Die Spielstände bleiben, wo sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Nicht kopiert:</translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>Ruffle hat %n dieser Spielstände bereits. Ersetzen?</numerusform>
            <numerusform>Ruffle hat %n dieser Spielstände bereits. Ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy stopped: %1</source>
        <translation>Das Kopieren wurde abgebrochen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>%n Spielstand wurde vorher kopiert.</numerusform>
            <numerusform>%n Spielstände wurden vorher kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>%n Spielstand nach %1 kopiert.</numerusform>
            <numerusform>%n Spielstände nach %1 kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>%n Spielstand von Ruffle unverändert gelassen.</numerusform>
            <numerusform>%n Spielstände von Ruffle unverändert gelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDomainListModel</name>
    <message>
        <source>%1 (ignored: its cookies are kept)</source>
        <translation>%1 (ignoriert: seine Cookies bleiben)</translation>
    </message>
    <message>
        <source>%1, ignored</source>
        <translation>%1, ignoriert</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>TFailureText</name>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>not reached inside its store (a link, another file system or no access on the way)</source>
        <translation>innerhalb seines Speichers nicht erreicht (ein Link, ein anderes Dateisystem oder kein Zugriff auf dem Weg)</translation>
    </message>
    <message>
        <source>no cookie file of the domains in the stores scanned</source>
        <translation>keine Cookie-Datei der Domains in den durchsuchten Speichern</translation>
    </message>
    <message>
        <source>backup is not available in this build</source>
        <translation>Sicherungen sind in diesem Build nicht verfügbar</translation>
    </message>
    <message>
        <source>a name a backup cannot carry</source>
        <translation>ein Name, den eine Sicherung nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>not a regular file, or too large</source>
        <translation>keine reguläre Datei oder zu groß</translation>
    </message>
    <message>
        <source>the files are more than one backup holds (%1 MiB, %2 files)</source>
        <translation>die Dateien sind mehr, als eine Sicherung aufnimmt (%1 MiB, %2 Dateien)</translation>
    </message>
    <message>
        <source>the archive would be larger than a restore reads</source>
        <translation>das Archiv wäre größer, als eine Wiederherstellung liest</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lorvane cannot set up scheduler because of lack of privilege.</source>
        <translation>Lorvane kann die automatische Bereinigung mangels Berechtigung nicht einrichten.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Lorvane %1 is now available. Visit the website to download your update.</source>
        <translation>Lorvane %1 ist jetzt verfügbar. Besuchen Sie die Website, um das Update herunterzuladen.</translation>
    </message>
    <message>
        <source>Lorvane</source>
        <translation>Lorvane</translation>
    </message>
    <message>
        <source>Lorvane, the Flash cookie cleaner</source>
        <translation>Lorvane, der Flash-Cookie-Reiniger</translation>
    </message>
    <message>
        <source>Nothing can be deleted or ignored until the file is repaired or removed (Clear Program Data removes it).</source>
        <translation>Bis die Datei repariert oder entfernt ist, kann nichts gelöscht oder ignoriert werden („Daten löschen“ entfernt sie).</translation>
    </message>
    <message>
        <source>Lorvane cleaned Flash cookies</source>
        <translation>Lorvane hat Flash-Cookies gelöscht</translation>
    </message>
</context>
<context>
    <name>TFormSolContents</name>
    <message>
        <source>Flash cookies of %1</source>
        <translation>Flash-Cookies von %1</translation>
    </message>
    <message>
        <source>Looking for the files of %1…</source>
        <translation>Dateien von %1 werden gesucht…</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>Die Suche ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No Flash cookie files were found for this domain.</source>
        <translation>Für diese Domain wurden keine Flash-Cookie-Dateien gefunden.</translation>
    </message>
    <message>
        <source>Reading file %1 of %2…</source>
        <translation>Datei %1 von %2 wird gelesen…</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>%n konnte nicht vollständig gelesen werden (rot markiert).</numerusform>
            <numerusform>%n konnten nicht vollständig gelesen werden (rot markiert).</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>%n Datei gelesen.</numerusform>
            <numerusform>%n Dateien gelesen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormUndoSets</name>
    <message>
        <source>Undo a clean</source>
        <translation>Eine Bereinigung rückgängig machen</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Can be undone until</source>
        <translation>Rückgängig bis</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
</context>
<context>
    <name>TFrameCookieCleaner</name>
    <message>
        <source>Result:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Flash Cookies: Not Found</source>
        <translation>Flash-Cookies: keine</translation>
    </message>
    <message>
        <source>Domain: Not Found</source>
        <translation>Domains: keine</translation>
    </message>
    <message>
        <source>Flash Cookies: Scanning</source>
        <translation>Flash-Cookies: Suche…</translation>
    </message>
    <message>
        <source>Domain: Scanning</source>
        <translation>Domains: Suche…</translation>
    </message>
    <message numerus="yes">
        <source>Flash Cookies: %n</source>
        <translation>
            <numerusform>Flash-Cookies: %n</numerusform>
            <numerusform>Flash-Cookies: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Domain: %n</source>
        <translation>
            <numerusform>Domains: %n</numerusform>
            <numerusform>Domains: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lorvane is currently trying to retrieve flash cookie data from your file system. Please try again later.</source>
        <translation>Lorvane liest gerade Flash-Cookie-Daten aus Ihrem Dateisystem. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Cannot clear program data because the configuration file for ignored cookie list is being used. Please try again later.</source>
        <translation>Die Programmdaten können nicht gelöscht werden, weil die Datei der Ignorierliste gerade verwendet wird. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>Die Suche ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The deletion failed: %1</source>
        <translation>Das Löschen ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>A scan or a deletion is running. Back up or restore when it has finished.</source>
        <translation>Ein Scan oder ein Löschvorgang läuft. Sichern oder stellen Sie wieder her, wenn er beendet ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelöscht werden:</numerusform>
            <numerusform>%n Dateien konnten nicht gelöscht werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stopped: only what the scan had found is shown.</source>
        <translation>Angehalten: nur das bis dahin Gefundene wird gezeigt.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Gelöscht: %n</numerusform>
            <numerusform>Gelöscht: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domain: Deleting</source>
        <translation>Domains: Löschen…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>The undo sets could not all be removed: %1</source>
        <translation>Nicht alle Wiederherstellungssätze konnten entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieDetailedReport</name>
    <message>
        <source>Show contents</source>
        <translation>Inhalt anzeigen</translation>
    </message>
    <message>
        <source>Stores: %1</source>
        <translation>Speicherorte: %1</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Sichern…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Copy to Ruffle…</source>
        <translation>In Ruffle kopieren…</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieIgnoreList</name>
    <message>
        <source>Note: Select a cookie and click “unignore” to remove a flash cookie from the ignore list.</source>
        <translation>Hinweis: Cookie wählen und auf „Unignore“ klicken, um es von der Liste zu nehmen.</translation>
    </message>
    <message>
        <source>These cookies will be deleted the next time you run Lorvane.</source>
        <translation>Diese Cookies werden beim nächsten Start von Lorvane gelöscht.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>TFrameGetHelp</name>
    <message>
        <source>Need help using Lorvane? Just visit our website for help with many common issues.</source>
        <translation>Brauchen Sie Hilfe mit Lorvane? Auf unserer Website finden Sie Antworten auf viele häufige Fragen.</translation>
    </message>
    <message>
        <source>How to Use Lorvane?</source>
        <translation>Wie benutze ich Lorvane?</translation>
    </message>
    <message>
        <source>Which cookies should I ignore?</source>
        <translation>Welche Cookies ignorieren?</translation>
    </message>
    <message>
        <source>How often should I clean cookies?</source>
        <translation>Wie oft sollte ich Cookies löschen?</translation>
    </message>
    <message>
        <source>What are Flash cookies?</source>
        <translation>Was sind Flash-Cookies?</translation>
    </message>
    <message>
        <source>Visit Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
</context>
<context>
    <name>TFrameLearnMore</name>
    <message>
        <source>About Flash Cookies:</source>
        <translation>Was sind Flash-Cookies?</translation>
    </message>
    <message>
        <source>Flash Cookies are small bits of data saved by websites you visit. They can be used to store website settings and info (like Flash game scores), to track website behavior, and to target advertisments. These cookies can reveal what websites you have visited. Also known as PIE (persistent identification element) and LSO’s (local shared objects).</source>
        <translation>Flash-Cookies sind kleine Datenmengen, die besuchte Websites speichern. Sie können Einstellungen und Daten (etwa Punktestände in Flash-Spielen) enthalten, Ihr Surfverhalten verfolgen und gezielte Werbung ermöglichen. Sie können verraten, welche Websites Sie besucht haben. Auch bekannt als PIE (Persistent Identification Element) und LSO (Local Shared Objects).</translation>
    </message>
    <message>
        <source>Legal:</source>
        <translation>Rechtliches:</translation>
    </message>
    <message>
        <source>our</source>
        <translation>die</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>. Use at your own risk.</source>
        <translation>. Nutzung auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Software EULA</source>
        <translation>Software-EULA</translation>
    </message>
    <message>
        <source>More Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
</context>
<context>
    <name>TFrameSettings</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Lorvane</source>
        <translation>Info zu Lorvane</translation>
    </message>
    <message>
        <source>Clear Program Data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Updates suchen</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Startbild anzeigen</translation>
    </message>
    <message>
        <source>Clean Flash Cookies Automatically</source>
        <translation>Cookies automatisch löschen</translation>
    </message>
    <message>
        <source>  Daily</source>
        <translation>  Täglich</translation>
    </message>
    <message>
        <source>  Weekly</source>
        <translation>  Wöchentlich</translation>
    </message>
    <message>
        <source>  Monthly</source>
        <translation>  Monatlich</translation>
    </message>
    <message>
        <source>Include other Flash players and browsers</source>
        <translation>Andere Player und Browser einbeziehen</translation>
    </message>
    <message>
        <source>Include Flash Player&apos;s caches</source>
        <translation>Caches des Flash Players einbeziehen</translation>
    </message>
    <message>
        <source>Tell me after an automatic clean</source>
        <translation>Automatisches Löschen melden</translation>
    </message>
    <message>
        <source>Automatic cleaning is on, but its log-on entry is missing, so nothing cleans at log-on. Tick &quot;Clean Flash Cookies Automatically&quot; to set it again.</source>
        <translation>Die automatische Reinigung ist eingeschaltet, aber ihr Anmeldeeintrag fehlt, daher wird bei der Anmeldung nichts gelöscht. Aktivieren Sie „Cookies automatisch löschen“, um ihn erneut zu setzen.</translation>
    </message>
    <message>
        <source>Undo a Clean</source>
        <translation>Bereinigung rückgängig machen</translation>
    </message>
    <message>
        <source>Keep what a clean deletes for 7 days (Undo)</source>
        <translation>Gelöschtes 7 Tage aufbewahren (Rückgängig)</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list and every undo set: what the cleans of the last 7 days kept can no longer be undone.</source>
        <translation>Beim Löschen der Programmdaten werden Ihre Ignorierliste und alle Wiederherstellungssätze entfernt: Die Bereinigungen der letzten 7 Tage lassen sich dann nicht mehr rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>TFrameTarnwickIgnoreBase</name>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Domainname:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Zugriff:</translation>
    </message>
    <message>
        <source>Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites</source>
        <translation>Hinweis: Flash-Cookies von Banken, Spielen oder vertrauten Websites, die Sie</translation>
    </message>
    <message>
        <source>that you frequently use.</source>
        <translation>oft nutzen, behalten.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message numerus="yes">
        <source>Cookies: %n</source>
        <translation>
            <numerusform>Cookies: %n</numerusform>
            <numerusform>Cookies: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domains</source>
        <translation>Domains</translation>
    </message>
</context>
<context>
    <name>TImageButton</name>
    <message>
        <source>Cookie Cleaner</source>
        <translation>Cookie-Reiniger</translation>
    </message>
    <message>
        <source>Shows the page that scans and deletes Flash cookies</source>
        <translation>Zeigt die Seite, die Flash-Cookies sucht und löscht</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Shows the settings</source>
        <translation>Zeigt die Einstellungen</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shows where to get help</source>
        <translation>Zeigt, wo Sie Hilfe finden</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Shows what Lorvane is, with its licence</source>
        <translation>Zeigt Informationen zu Lorvane und seine Lizenz</translation>
    </message>
    <message>
        <source>Flash Cookies</source>
        <translation>Flash-Cookies</translation>
    </message>
    <message>
        <source>Shows the Flash cookies found, by domain</source>
        <translation>Zeigt die gefundenen Flash-Cookies nach Domain</translation>
    </message>
    <message>
        <source>Ignored Cookies</source>
        <translation>Ignorierte Cookies</translation>
    </message>
    <message>
        <source>Shows the domains whose cookies are kept</source>
        <translation>Zeigt die Domains, deren Cookies behalten werden</translation>
    </message>
    <message>
        <source>Scan Cookies</source>
        <translation>Cookies suchen</translation>
    </message>
    <message>
        <source>Looks for Flash cookies again (F5)</source>
        <translation>Sucht erneut nach Flash-Cookies (F5)</translation>
    </message>
    <message>
        <source>View Cookies</source>
        <translation>Cookies zeigen</translation>
    </message>
    <message>
        <source>Opens the folders of the selected domain&apos;s cookies</source>
        <translation>Öffnet die Ordner mit den Cookies der gewählten Domain</translation>
    </message>
    <message>
        <source>Delete Cookies</source>
        <translation>Cookies löschen</translation>
    </message>
    <message>
        <source>Deletes every Flash cookie of a domain not ignored</source>
        <translation>Löscht alle Flash-Cookies nicht ignorierter Domains</translation>
    </message>
    <message>
        <source>Ignore Cookie</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Keeps the selected domain&apos;s cookies</source>
        <translation>Behält die Cookies der gewählten Domain</translation>
    </message>
    <message>
        <source>Unignore Cookie</source>
        <translation>Nicht ignorieren</translation>
    </message>
    <message>
        <source>Takes the selected domain off the ignore list</source>
        <translation>Nimmt die gewählte Domain von der Ignorierliste</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Puts every setting back to its default</source>
        <translation>Setzt alle Einstellungen auf ihre Standardwerte zurück</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Opens the help pages on the web site</source>
        <translation>Öffnet die Hilfeseiten auf der Website</translation>
    </message>
    <message>
        <source>Opens the product web site</source>
        <translation>Öffnet die Website des Produkts</translation>
    </message>
    <message>
        <source>Closes the start screen</source>
        <translation>Schließt das Startbild</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Open Lorvane</source>
        <translation>Lorvane öffnen</translation>
    </message>
    <message>
        <source>Flash cookie cleaner</source>
        <translation>Flash-Cookie-Reiniger</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Aufruf: lorvane [a | e]
Findet und entfernt Flash-Cookies (die Local Shared Objects des Flash Players).

  (keins)    das Fenster, nach dem Startbild, wenn die Einstellung es vorsieht
  a          die Bereinigung bei der Anmeldung: löscht ohne Fenster, wenn sie fällig ist
  e          schaltet die automatische Bereinigung und öffnet die Einstellungen
  -h, --help gibt diesen Text aus
  --version  gibt die Version aus

Jedes andere Argument öffnet das Fenster ohne Startbild und ohne Update-Suche.
Das Befehlszeilenprogramm ist lorvane-cli (lorvane-cli --help).
</translation>
    </message>
</context>
<context>
    <name>TSizeText</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Byte</numerusform>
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
        <translation>wird gelesen…</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>AMF%1 file</source>
        <translation>AMF%1-Datei</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Malformed, %1</source>
        <translation>Fehlerhaft, %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Stopped at a limit, %1</source>
        <translation>An einer Grenze angehalten, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Saved %1; the original is kept in %2.</source>
        <translation>%1 gespeichert; das Original liegt in %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was not read in full (%2); only a file read in full is changed.</source>
        <translation>Nicht gespeichert: %1 wurde nicht vollständig gelesen (%2); nur eine vollständig gelesene Datei wird geändert.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds an object of class &quot;%2&quot; that writes itself and is not known; only a file read in full is changed.</source>
        <translation>Nicht gespeichert: %1 enthält ein Objekt der Klasse „%2“, das sich selbst schreibt und unbekannt ist; nur eine vollständig gelesene Datei wird geändert.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds references to objects that are not in it; only a file read in full is changed.</source>
        <translation>Nicht gespeichert: %1 enthält Verweise auf Objekte, die nicht darin sind; nur eine vollständig gelesene Datei wird geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value of type %2: changing a value&apos;s type is not supported.</source>
        <translation>„%1“ ist kein Wert des Typs %2: den Typ eines Werts zu ändern wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>%1 is beyond what this value holds (%2): changing a value&apos;s type is not supported.</source>
        <translation>%1 liegt außerhalb dessen, was dieser Wert fasst (%2): den Typ eines Werts zu ändern wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The text is longer than this value holds (%1 bytes): changing a value&apos;s type is not supported.</source>
        <translation>Der Text ist länger, als dieser Wert fasst (%1 Bytes): den Typ eines Werts zu ändern wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Not saved: %1 changed since it was read; open this window again.</source>
        <translation>Nicht gespeichert: %1 hat sich seit dem Lesen geändert; öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <source>Not saved: the new %1 would not read back as intended (%2).</source>
        <translation>Nicht gespeichert: die neue Datei %1 ließe sich nicht wie beabsichtigt zurücklesen (%2).</translation>
    </message>
    <message>
        <source>Not saved: the original of %1 could not be kept (%2).</source>
        <translation>Nicht gespeichert: das Original von %1 konnte nicht aufbewahrt werden (%2).</translation>
    </message>
    <message>
        <source>(no game)</source>
        <translation>(kein Spiel)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>last saved %1</source>
        <translation>zuletzt gespeichert %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2).</source>
        <translation>Nicht gespeichert: %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Lorvane
Version %1</source>
        <translation>Lorvane
Version %1</translation>
    </message>
    <message>
        <source>Read the Lorvane welcome page in your web browser</source>
        <translation>Die Willkommensseite von Lorvane im Browser öffnen</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Lizenzvertrag (EULA)</translation>
    </message>
</context>
<context>
    <name>TUndoRun</name>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>There is nothing to undo: %1</source>
        <translation>Es gibt nichts rückgängig zu machen: %1</translation>
    </message>
    <message>
        <source>%1: saved again %2; the kept copy is of %3</source>
        <translation>%1: erneut gespeichert %2; die aufbewahrte Kopie ist vom %3</translation>
    </message>
    <message>
        <source>Files saved again since the clean: %1. Replace them with the copies the clean kept?</source>
        <translation>Seit der Bereinigung erneut gespeicherte Dateien: %1. Durch die aufbewahrten Kopien ersetzen?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not verified</source>
        <translation>%1: nicht geprüft</translation>
    </message>
    <message>
        <source>Files put back: %1.</source>
        <translation>Zurückgelegte Dateien: %1.</translation>
    </message>
    <message>
        <source>Files saved again since the clean, kept: %1.</source>
        <translation>Seit der Bereinigung erneut gespeicherte Dateien, behalten: %1.</translation>
    </message>
    <message>
        <source>These could not be put back; the undo set keeps them:</source>
        <translation>Diese konnten nicht zurückgelegt werden; der Wiederherstellungssatz behält sie:</translation>
    </message>
</context>
</TS>
