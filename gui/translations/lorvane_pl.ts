<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>The ignore list is left unchanged and is not used in this run.</source>
        <translation>Lista ignorowanych pozostaje bez zmian i nie jest używana w tej sesji.</translation>
    </message>
    <message>
        <source>Lorvane cannot set up scheduler because of lack of privilege.</source>
        <translation>Lorvane nie może zaplanować automatycznego czyszczenia z powodu braku uprawnień.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Lorvane %1 is now available. Visit the website to download your update.</source>
        <translation>Dostępna jest wersja Lorvane %1. Odwiedź stronę internetową, aby pobrać aktualizację.</translation>
    </message>
</context>
<context>
    <name>TFormSolContents</name>
    <message>
        <source>Flash cookies of %1</source>
        <translation>Ciasteczka Flash domeny %1</translation>
    </message>
    <message>
        <source>Looking for the files of %1…</source>
        <translation>Wyszukiwanie plików domeny %1…</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>Skanowanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>No Flash cookie files were found for this domain.</source>
        <translation>Nie znaleziono plików ciasteczek Flash dla tej domeny.</translation>
    </message>
    <message>
        <source>1 file read.</source>
        <translation>Przeczytano 1 plik.</translation>
    </message>
    <message>
        <source>%1 files read.</source>
        <translation>Przeczytane pliki: %1.</translation>
    </message>
    <message>
        <source>Reading file %1 of %2…</source>
        <translation>Odczytywanie pliku %1 z %2…</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>Nie udało się odczytać do końca %n pliku (na czerwono).</numerusform>
            <numerusform>Nie udało się odczytać do końca %n plików (na czerwono).</numerusform>
            <numerusform>Nie udało się odczytać do końca %n plików (na czerwono).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFrameCookieCleaner</name>
    <message>
        <source>Result:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Flash Cookies: Not Found</source>
        <translation>Ciasteczka Flash: brak</translation>
    </message>
    <message>
        <source>Domain: Not Found</source>
        <translation>Domeny: brak</translation>
    </message>
    <message>
        <source>Flash Cookies: Scanning</source>
        <translation>Ciasteczka: skanowanie…</translation>
    </message>
    <message>
        <source>Domain: Scanning</source>
        <translation>Domeny: skanowanie…</translation>
    </message>
    <message numerus="yes">
        <source>Flash Cookies: %n</source>
        <translation>
            <numerusform>Ciasteczka Flash: %n</numerusform>
            <numerusform>Ciasteczka Flash: %n</numerusform>
            <numerusform>Ciasteczka Flash: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Domain: %n</source>
        <translation>
            <numerusform>Domeny: %n</numerusform>
            <numerusform>Domeny: %n</numerusform>
            <numerusform>Domeny: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lorvane is currently trying to retrieve flash cookie data from your file system. Please try again later.</source>
        <translation>Lorvane odczytuje właśnie dane ciasteczek Flash z systemu plików. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Cannot clear program data because the configuration file for ignored cookie list is being used. Please try again later.</source>
        <translation>Nie można wyczyścić danych programu, ponieważ plik listy ignorowanych jest w użyciu. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieDetailedReport</name>
    <message>
        <source>Show contents</source>
        <translation>Pokaż zawartość</translation>
    </message>
    <message>
        <source>Stores: %1</source>
        <translation>Lokalizacje: %1</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieIgnoreList</name>
    <message>
        <source>Note: Select a cookie and click “unignore” to remove a flash cookie from the ignore list.</source>
        <translation>Uwaga: zaznacz ciasteczko i kliknij „Unignore”, aby usunąć je z listy ignorowanych.</translation>
    </message>
    <message>
        <source>These cookies will be deleted the next time you run Lorvane.</source>
        <translation>Te ciasteczka zostaną usunięte przy następnym uruchomieniu Lorvane.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznana</translation>
    </message>
</context>
<context>
    <name>TFrameGetHelp</name>
    <message>
        <source>Need help using Lorvane? Just visit our website for help with many common issues.</source>
        <translation>Potrzebujesz pomocy z Lorvane? Na naszej stronie znajdziesz odpowiedzi na wiele typowych pytań.</translation>
    </message>
    <message>
        <source>How to Use Lorvane?</source>
        <translation>Jak korzystać z Lorvane?</translation>
    </message>
    <message>
        <source>Which cookies should I ignore?</source>
        <translation>Które ciasteczka ignorować?</translation>
    </message>
    <message>
        <source>How often should I clean cookies?</source>
        <translation>Jak często czyścić ciasteczka?</translation>
    </message>
    <message>
        <source>What are Flash cookies?</source>
        <translation>Czym są ciasteczka Flash?</translation>
    </message>
    <message>
        <source>Visit Online Help</source>
        <translation>Pomoc online</translation>
    </message>
</context>
<context>
    <name>TFrameLearnMore</name>
    <message>
        <source>About Flash Cookies:</source>
        <translation>Ciasteczka Flash:</translation>
    </message>
    <message>
        <source>Flash Cookies are small bits of data saved by websites you visit. They can be used to store website settings and info (like Flash game scores), to track website behavior, and to target advertisments. These cookies can reveal what websites you have visited. Also known as PIE (persistent identification element) and LSO’s (local shared objects).</source>
        <translation>Ciasteczka Flash to niewielkie dane zapisywane przez odwiedzane witryny. Mogą przechowywać ustawienia i informacje (np. wyniki gier Flash), śledzić zachowanie w sieci i służyć do kierowania reklam. Mogą zdradzić, jakie witryny były odwiedzane. Znane też jako PIE (persistent identification element) i LSO (local shared objects).</translation>
    </message>
    <message>
        <source>Legal:</source>
        <translation>Informacje prawne:</translation>
    </message>
    <message>
        <source>our</source>
        <translation>wg</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>. Use at your own risk.</source>
        <translation>. Używasz na własne ryzyko.</translation>
    </message>
    <message>
        <source>Software EULA</source>
        <translation>Licencja EULA</translation>
    </message>
    <message>
        <source>More Products</source>
        <translation>Produkty</translation>
    </message>
</context>
<context>
    <name>TFrameSettings</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>About Lorvane</source>
        <translation>O programie Lorvane</translation>
    </message>
    <message>
        <source>Clear Program Data</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Ekran powitalny</translation>
    </message>
    <message>
        <source>Clean Flash Cookies Automatically</source>
        <translation>Automatyczne czyszczenie</translation>
    </message>
    <message>
        <source>  Daily</source>
        <translation>  Codziennie</translation>
    </message>
    <message>
        <source>  Weekly</source>
        <translation>  Co tydzień</translation>
    </message>
    <message>
        <source>  Monthly</source>
        <translation>  Co miesiąc</translation>
    </message>
    <message>
        <source>Include other Flash players and browsers</source>
        <translation>Także inne odtwarzacze i przeglądarki</translation>
    </message>
    <message>
        <source>Include Flash Player&apos;s caches</source>
        <translation>Także pamięć podręczna Flash Playera</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list.</source>
        <translation>Wyczyszczenie danych programu usunie listę ignorowanych.</translation>
    </message>
</context>
<context>
    <name>TFrameTarnwickIgnoreBase</name>
    <message>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nazwa domeny:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Dodano:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Dostęp:</translation>
    </message>
    <message>
        <source>Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites</source>
        <translation>Uwaga: warto ignorować ciasteczka Flash banków, gier i zaufanych witryn,</translation>
    </message>
    <message>
        <source>that you frequently use.</source>
        <translation>których używasz.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Więcej informacji</translation>
    </message>
    <message numerus="yes">
        <source>Cookies: %n</source>
        <translation>
            <numerusform>Ciasteczka: %n</numerusform>
            <numerusform>Ciasteczka: %n</numerusform>
            <numerusform>Ciasteczka: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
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
        <translation>odczyt…</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>AMF%1 file</source>
        <translation>plik AMF%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nie można odczytać: %1</translation>
    </message>
    <message>
        <source>Malformed, %1</source>
        <translation>Uszkodzony, %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Nie odczytano: %1</translation>
    </message>
    <message>
        <source>Stopped at a limit, %1</source>
        <translation>Zatrzymano na limicie, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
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
Wersja %1</translation>
    </message>
    <message>
        <source>Read the Lorvane welcome page in your web browser</source>
        <translation>Otwórz stronę powitalną Lorvane w przeglądarce</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
</context>
</TS>
