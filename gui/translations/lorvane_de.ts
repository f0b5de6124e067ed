<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>The ignore list is left unchanged and is not used in this run.</source>
        <translation>Die Ignorierliste bleibt unverändert und wird in dieser Sitzung nicht verwendet.</translation>
    </message>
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
        <source>1 file read.</source>
        <translation>1 Datei gelesen.</translation>
    </message>
    <message>
        <source>%1 files read.</source>
        <translation>%1 Dateien gelesen.</translation>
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
</context>
<context>
    <name>TFrameSettings</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Lorvane</source>
        <translation>Über Lorvane</translation>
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
        <source>Deleting your program data will remove your ignored cookie list.</source>
        <translation>Beim Löschen der Programmdaten wird Ihre Ignorierliste entfernt.</translation>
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
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
</TS>
