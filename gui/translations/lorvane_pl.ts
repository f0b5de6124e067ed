<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archiwa ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Back up Flash cookies</source>
        <translation>Kopia zapasowa ciasteczek Flash</translation>
    </message>
    <message>
        <source>Restore Flash cookies</source>
        <translation>Przywracanie ciasteczek Flash</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Nie utworzono kopii zapasowej: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>Zapisano kopię %n pliku domeny %1 w %2.</numerusform>
            <numerusform>Zapisano kopię %n plików domeny %1 w %2.</numerusform>
            <numerusform>Zapisano kopię %n plików domeny %1 w %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Pominięto %1: %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywracanie</translation>
    </message>
    <message>
        <source>This backup is not restored: %1</source>
        <translation>Ta kopia zapasowa nie zostanie przywrócona: %1</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nowy)</translation>
    </message>
    <message>
        <source>%1 (a file is there)</source>
        <translation>%1 (plik już istnieje)</translation>
    </message>
    <message>
        <source>%1 (a newer file is there)</source>
        <translation>%1 (istnieje nowszy plik)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>Przywrócić %n plik z %1?</numerusform>
            <numerusform>Przywrócić %n pliki z %1?</numerusform>
            <numerusform>Przywrócić %n plików z %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>%n plik z tej kopii już istnieje. Zastąpić go?</numerusform>
            <numerusform>%n pliki z tej kopii już istnieją. Zastąpić je?</numerusform>
            <numerusform>%n plików z tej kopii już istnieje. Zastąpić je?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>%n istniejący plik jest nowszy niż ten z kopii. Zastąpić również go?</numerusform>
            <numerusform>%n istniejące pliki są nowsze niż te z kopii. Zastąpić również je?</numerusform>
            <numerusform>%n istniejących plików jest nowszych niż te z kopii. Zastąpić również je?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>%n istniejący plik jest nowszy niż ten z kopii. Zastąpić go?</numerusform>
            <numerusform>%n istniejące pliki są nowsze niż te z kopii. Zastąpić je?</numerusform>
            <numerusform>%n istniejących plików jest nowszych niż te z kopii. Zastąpić je?</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped: %1</source>
        <translation>Przywracanie zostało przerwane: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>Przed przerwaniem przywrócono %n plik.</numerusform>
            <numerusform>Przed przerwaniem przywrócono %n pliki.</numerusform>
            <numerusform>Przed przerwaniem przywrócono %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>Przywrócono %n plik.</numerusform>
            <numerusform>Przywrócono %n pliki.</numerusform>
            <numerusform>Przywrócono %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>Pozostawiono bez zmian %n plik.</numerusform>
            <numerusform>Pozostawiono bez zmian %n pliki.</numerusform>
            <numerusform>Pozostawiono bez zmian %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić?</translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message>
        <source>Cookies deleted: %1. Domains deleted: %2. Space freed: %3. Domains kept: %4. Files not deleted: %5.</source>
        <translation>Usunięte ciasteczka: %1. Usunięte domeny: %2. Zwolnione miejsce: %3. Zachowane domeny: %4. Nieusunięte pliki: %5.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Usunięto: %n</numerusform>
            <numerusform>Usunięto: %n</numerusform>
            <numerusform>Usunięto: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>Nieusunięte: %n</numerusform>
            <numerusform>Nieusunięte: %n</numerusform>
            <numerusform>Nieusunięte: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Space freed: %1</source>
        <translation>Zwolniono: %1</translation>
    </message>
    <message>
        <source>It can be undone until %1.</source>
        <translation>Można cofnąć do %1.</translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message>
        <source>Copy to Ruffle</source>
        <translation>Kopiuj do Ruffle</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (skipped: %2 of the same game is newer)</source>
        <translation>%1 (pominięto: %2 tej samej gry jest nowszy)</translation>
    </message>
    <message>
        <source>%1 (not copied: %2)</source>
        <translation>%1 (nie skopiowano: %2)</translation>
    </message>
    <message>
        <source>Nothing was copied: %1</source>
        <translation>Nic nie skopiowano: %1</translation>
    </message>
    <message>
        <source>%1 has no game saves to copy.</source>
        <translation>%1 nie ma zapisów gier do skopiowania.</translation>
    </message>
    <message>
        <source>%1: Ruffle&apos;s save of %2, this one of %3</source>
        <translation>%1: zapis Ruffle z %2, ten z %3</translation>
    </message>
    <message>
        <source>%1 → %2 (Ruffle has a save there)</source>
        <translation>%1 → %2 (Ruffle ma tam już zapis)</translation>
    </message>
    <message>
        <source>None of the saves of %1 can go to Ruffle:</source>
        <translation>Żaden zapis %1 nie może trafić do Ruffle:</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>Skopiować %n zapis %1 do Ruffle? Zapisy zostają na miejscu.</numerusform>
            <numerusform>Skopiować %n zapisy %1 do Ruffle? Zapisy zostają na miejscu.</numerusform>
            <numerusform>Skopiować %n zapisów %1 do Ruffle? Zapisy zostają na miejscu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Nie skopiowano:</translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>Ruffle ma już %n z tych zapisów. Zastąpić?</numerusform>
            <numerusform>Ruffle ma już %n z tych zapisów. Zastąpić?</numerusform>
            <numerusform>Ruffle ma już %n z tych zapisów. Zastąpić?</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy stopped: %1</source>
        <translation>Kopiowanie przerwano: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>Przed przerwaniem skopiowano %n zapis.</numerusform>
            <numerusform>Przed przerwaniem skopiowano %n zapisy.</numerusform>
            <numerusform>Przed przerwaniem skopiowano %n zapisów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>Skopiowano %n zapis do %1.</numerusform>
            <numerusform>Skopiowano %n zapisy do %1.</numerusform>
            <numerusform>Skopiowano %n zapisów do %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>%n zapis Ruffle pozostawiono bez zmian.</numerusform>
            <numerusform>%n zapisy Ruffle pozostawiono bez zmian.</numerusform>
            <numerusform>%n zapisów Ruffle pozostawiono bez zmian.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDomainListModel</name>
    <message>
        <source>%1 (ignored: its cookies are kept)</source>
        <translation>%1 (ignorowana: jej ciasteczka zostają)</translation>
    </message>
    <message>
        <source>%1, ignored</source>
        <translation>%1, ignorowana</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>TFailureText</name>
    <message>
        <source>read-only</source>
        <translation>tylko do odczytu</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>not reached inside its store (a link, another file system or no access on the way)</source>
        <translation>nieosiągnięty wewnątrz swojego magazynu (dowiązanie, inny system plików lub brak dostępu po drodze)</translation>
    </message>
    <message>
        <source>no cookie file of the domains in the stores scanned</source>
        <translation>brak pliku cookie tych domen w przeszukanych magazynach</translation>
    </message>
    <message>
        <source>backup is not available in this build</source>
        <translation>kopia zapasowa nie jest dostępna w tej wersji</translation>
    </message>
    <message>
        <source>a name a backup cannot carry</source>
        <translation>nazwa, której kopia zapasowa nie może zawierać</translation>
    </message>
    <message>
        <source>not a regular file, or too large</source>
        <translation>nie jest zwykłym plikiem lub jest za duży</translation>
    </message>
    <message>
        <source>the files are more than one backup holds (%1 MiB, %2 files)</source>
        <translation>plików jest więcej, niż mieści jedna kopia zapasowa (%1 MiB, %2 plików)</translation>
    </message>
    <message>
        <source>the archive would be larger than a restore reads</source>
        <translation>archiwum byłoby większe, niż odczytuje przywracanie</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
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
    <message>
        <source>Lorvane</source>
        <translation>Lorvane</translation>
    </message>
    <message>
        <source>Lorvane, the Flash cookie cleaner</source>
        <translation>Lorvane – program do czyszczenia ciasteczek Flash</translation>
    </message>
    <message>
        <source>Nothing can be deleted or ignored until the file is repaired or removed (Clear Program Data removes it).</source>
        <translation>Dopóki plik nie zostanie naprawiony lub usunięty, nie można niczego usunąć ani zignorować („Wyczyść dane” go usuwa).</translation>
    </message>
    <message>
        <source>Lorvane cleaned Flash cookies</source>
        <translation>Lorvane wyczyścił ciasteczka Flash</translation>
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
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>Odczytano %n plik.</numerusform>
            <numerusform>Odczytano %n pliki.</numerusform>
            <numerusform>Odczytano %n plików.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormUndoSets</name>
    <message>
        <source>Undo a clean</source>
        <translation>Cofnij czyszczenie</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Can be undone until</source>
        <translation>Można cofnąć do</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>uszkodzony</translation>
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
    <message>
        <source>The scan failed: %1</source>
        <translation>Skanowanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>The deletion failed: %1</source>
        <translation>Usuwanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>A scan or a deletion is running. Back up or restore when it has finished.</source>
        <translation>Trwa skanowanie lub usuwanie. Utwórz kopię lub przywróć ją, gdy się zakończy.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>Nie udało się usunąć %n pliku:</numerusform>
            <numerusform>Nie udało się usunąć %n plików:</numerusform>
            <numerusform>Nie udało się usunąć %n plików:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stopped: only what the scan had found is shown.</source>
        <translation>Zatrzymano: pokazano tylko to, co wyszukiwanie zdążyło znaleźć.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Zatrzymano: %1</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Usunięto: %n</numerusform>
            <numerusform>Usunięto: %n</numerusform>
            <numerusform>Usunięto: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domain: Deleting</source>
        <translation>Domeny: usuwanie…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>The undo sets could not all be removed: %1</source>
        <translation>Nie udało się usunąć wszystkich zestawów do cofania: %1</translation>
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
    <message>
        <source>Back up…</source>
        <translation>Kopia zapasowa…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Przywróć…</translation>
    </message>
    <message>
        <source>Copy to Ruffle…</source>
        <translation>Kopiuj do Ruffle…</translation>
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
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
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
        <source>Tell me after an automatic clean</source>
        <translation>Zgłaszaj automatyczne czyszczenie</translation>
    </message>
    <message>
        <source>Automatic cleaning is on, but its log-on entry is missing, so nothing cleans at log-on. Tick &quot;Clean Flash Cookies Automatically&quot; to set it again.</source>
        <translation>Automatyczne czyszczenie jest włączone, ale brakuje jego wpisu logowania, więc przy logowaniu nic nie jest czyszczone. Zaznacz „Automatyczne czyszczenie”, aby utworzyć go ponownie.</translation>
    </message>
    <message>
        <source>Undo a Clean</source>
        <translation>Cofnij czyszczenie</translation>
    </message>
    <message>
        <source>Keep what a clean deletes for 7 days (Undo)</source>
        <translation>Przechowuj przez 7 dni to, co usuwa czyszczenie (Cofnij)</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list and every undo set: what the cleans of the last 7 days kept can no longer be undone.</source>
        <translation>Usunięcie danych programu usunie listę ignorowanych ciasteczek i wszystkie zestawy do cofania: czyszczeń z ostatnich 7 dni nie będzie już można cofnąć.</translation>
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
    <message>
        <source>Domains</source>
        <translation>Domeny</translation>
    </message>
</context>
<context>
    <name>TImageButton</name>
    <message>
        <source>Cookie Cleaner</source>
        <translation>Czyszczenie ciasteczek</translation>
    </message>
    <message>
        <source>Shows the page that scans and deletes Flash cookies</source>
        <translation>Pokazuje stronę wyszukiwania i usuwania ciasteczek Flash</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Shows the settings</source>
        <translation>Pokazuje ustawienia</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Shows where to get help</source>
        <translation>Pokazuje, gdzie uzyskać pomoc</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>Shows what Lorvane is, with its licence</source>
        <translation>Pokazuje informacje o Lorvane i jego licencję</translation>
    </message>
    <message>
        <source>Flash Cookies</source>
        <translation>Ciasteczka Flash</translation>
    </message>
    <message>
        <source>Shows the Flash cookies found, by domain</source>
        <translation>Pokazuje znalezione ciasteczka Flash według domen</translation>
    </message>
    <message>
        <source>Ignored Cookies</source>
        <translation>Ignorowane</translation>
    </message>
    <message>
        <source>Shows the domains whose cookies are kept</source>
        <translation>Pokazuje domeny, których ciasteczka są zachowywane</translation>
    </message>
    <message>
        <source>Scan Cookies</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Looks for Flash cookies again (F5)</source>
        <translation>Ponownie wyszukuje ciasteczka Flash (F5)</translation>
    </message>
    <message>
        <source>View Cookies</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Opens the folders of the selected domain&apos;s cookies</source>
        <translation>Otwiera foldery z ciasteczkami zaznaczonej domeny</translation>
    </message>
    <message>
        <source>Delete Cookies</source>
        <translation>Usuń ciasteczka</translation>
    </message>
    <message>
        <source>Deletes every Flash cookie of a domain not ignored</source>
        <translation>Usuwa wszystkie ciasteczka Flash domen, które nie są ignorowane</translation>
    </message>
    <message>
        <source>Ignore Cookie</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Keeps the selected domain&apos;s cookies</source>
        <translation>Zachowuje ciasteczka zaznaczonej domeny</translation>
    </message>
    <message>
        <source>Unignore Cookie</source>
        <translation>Nie ignoruj</translation>
    </message>
    <message>
        <source>Takes the selected domain off the ignore list</source>
        <translation>Usuwa zaznaczoną domenę z listy ignorowanych</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Przywróć ustawienia</translation>
    </message>
    <message>
        <source>Puts every setting back to its default</source>
        <translation>Przywraca domyślne wartości wszystkich ustawień</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Opens the help pages on the web site</source>
        <translation>Otwiera strony pomocy w witrynie internetowej</translation>
    </message>
    <message>
        <source>Opens the product web site</source>
        <translation>Otwiera witrynę internetową produktu</translation>
    </message>
    <message>
        <source>Closes the start screen</source>
        <translation>Zamyka ekran powitalny</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Witryna</translation>
    </message>
    <message>
        <source>Open Lorvane</source>
        <translation>Otwórz Lorvane</translation>
    </message>
    <message>
        <source>Flash cookie cleaner</source>
        <translation>Czyszczenie ciasteczek Flash</translation>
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
        <translation>Użycie: lorvane [a | e]
Znajduje i usuwa ciasteczka Flash (Local Shared Objects programu Flash Player).

  (brak)     okno, po ekranie powitalnym, jeśli tak ustawiono
  a          czyszczenie przy logowaniu: czyści bez okna, gdy nadszedł termin
  e          przełącza automatyczne czyszczenie i otwiera stronę Ustawienia
  -h, --help wyświetla ten tekst
  --version  wyświetla wersję

Każdy inny argument otwiera okno bez ekranu powitalnego i sprawdzania aktualizacji.
Program wiersza poleceń to lorvane-cli (lorvane-cli --help).
</translation>
    </message>
</context>
<context>
    <name>TSizeText</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtów</numerusform>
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
    <message>
        <source>Saved %1; the original is kept in %2.</source>
        <translation>Zapisano %1; oryginał jest przechowywany w %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was not read in full (%2); only a file read in full is changed.</source>
        <translation>Nie zapisano: %1 nie został odczytany w całości (%2); zmieniany jest tylko plik odczytany w całości.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds an object of class &quot;%2&quot; that writes itself and is not known; only a file read in full is changed.</source>
        <translation>Nie zapisano: %1 zawiera obiekt klasy „%2”, który sam się zapisuje i jest nieznany; zmieniany jest tylko plik odczytany w całości.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds references to objects that are not in it; only a file read in full is changed.</source>
        <translation>Nie zapisano: %1 zawiera odwołania do obiektów, których w nim nie ma; zmieniany jest tylko plik odczytany w całości.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value of type %2: changing a value&apos;s type is not supported.</source>
        <translation>„%1” nie jest wartością typu %2: zmiana typu wartości nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>%1 is beyond what this value holds (%2): changing a value&apos;s type is not supported.</source>
        <translation>%1 wykracza poza zakres tej wartości (%2): zmiana typu wartości nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>The text is longer than this value holds (%1 bytes): changing a value&apos;s type is not supported.</source>
        <translation>Tekst jest dłuższy, niż mieści ta wartość (%1 bajtów): zmiana typu wartości nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>Not saved: %1 changed since it was read; open this window again.</source>
        <translation>Nie zapisano: %1 zmienił się od odczytu; otwórz to okno ponownie.</translation>
    </message>
    <message>
        <source>Not saved: the new %1 would not read back as intended (%2).</source>
        <translation>Nie zapisano: nowy %1 nie dałby się odczytać zgodnie z zamiarem (%2).</translation>
    </message>
    <message>
        <source>Not saved: the original of %1 could not be kept (%2).</source>
        <translation>Nie zapisano: nie udało się zachować oryginału %1 (%2).</translation>
    </message>
    <message>
        <source>(no game)</source>
        <translation>(brak gry)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>last saved %1</source>
        <translation>ostatni zapis %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2).</source>
        <translation>Nie zapisano: nie udało się zapisać %1 (%2).</translation>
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
<context>
    <name>TUndoRun</name>
    <message>
        <source>… and %1 more</source>
        <translation>… i jeszcze %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>There is nothing to undo: %1</source>
        <translation>Nie ma czego cofać: %1</translation>
    </message>
    <message>
        <source>%1: saved again %2; the kept copy is of %3</source>
        <translation>%1: zapisany ponownie %2; zachowana kopia pochodzi z %3</translation>
    </message>
    <message>
        <source>Files saved again since the clean: %1. Replace them with the copies the clean kept?</source>
        <translation>Pliki zapisane ponownie od czyszczenia: %1. Zastąpić je kopiami zachowanymi przez czyszczenie?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not verified</source>
        <translation>%1: niezweryfikowany</translation>
    </message>
    <message>
        <source>Files put back: %1.</source>
        <translation>Przywrócone pliki: %1.</translation>
    </message>
    <message>
        <source>Files saved again since the clean, kept: %1.</source>
        <translation>Pliki zapisane ponownie od czyszczenia, zachowane: %1.</translation>
    </message>
    <message>
        <source>These could not be put back; the undo set keeps them:</source>
        <translation>Tych nie udało się przywrócić; zestaw do cofania je zachowuje:</translation>
    </message>
</context>
</TS>
