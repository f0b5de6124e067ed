<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Архивы ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Back up Flash cookies</source>
        <translation>Резервное копирование Flash-cookie</translation>
    </message>
    <message>
        <source>Restore Flash cookies</source>
        <translation>Восстановление Flash-cookie</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Резервная копия не создана: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>В %2 сохранена копия %n файла сайта %1.</numerusform>
            <numerusform>В %2 сохранена копия %n файлов сайта %1.</numerusform>
            <numerusform>В %2 сохранена копия %n файлов сайта %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>Пропущен %1: %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>This backup is not restored: %1</source>
        <translation>Эта резервная копия не будет восстановлена: %1</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (новый)</translation>
    </message>
    <message>
        <source>%1 (a file is there)</source>
        <translation>%1 (файл уже есть)</translation>
    </message>
    <message>
        <source>%1 (a newer file is there)</source>
        <translation>%1 (есть более новый файл)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>Восстановить %n файл из %1?</numerusform>
            <numerusform>Восстановить %n файла из %1?</numerusform>
            <numerusform>Восстановить %n файлов из %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>%n файл из этой копии уже есть. Заменить его?</numerusform>
            <numerusform>%n файла из этой копии уже есть. Заменить их?</numerusform>
            <numerusform>%n файлов из этой копии уже есть. Заменить их?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>%n имеющийся файл новее, чем в копии. Заменить и его?</numerusform>
            <numerusform>%n имеющихся файла новее, чем в копии. Заменить и их?</numerusform>
            <numerusform>%n имеющихся файлов новее, чем в копии. Заменить и их?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>%n имеющийся файл новее, чем в копии. Заменить его?</numerusform>
            <numerusform>%n имеющихся файла новее, чем в копии. Заменить их?</numerusform>
            <numerusform>%n имеющихся файлов новее, чем в копии. Заменить их?</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped: %1</source>
        <translation>Восстановление прервано: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>До остановки восстановлен %n файл.</numerusform>
            <numerusform>До остановки восстановлено %n файла.</numerusform>
            <numerusform>До остановки восстановлено %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>Восстановлен %n файл.</numerusform>
            <numerusform>Восстановлено %n файла.</numerusform>
            <numerusform>Восстановлено %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>Оставлен без изменений %n файл.</numerusform>
            <numerusform>Оставлено без изменений %n файла.</numerusform>
            <numerusform>Оставлено без изменений %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message>
        <source>Cookies deleted: %1. Domains deleted: %2. Space freed: %3. Domains kept: %4. Files not deleted: %5.</source>
        <translation>Удалено cookie: %1. Удалено доменов: %2. Освобождено: %3. Сохранено доменов: %4. Не удалено файлов: %5.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Удалено: %n</numerusform>
            <numerusform>Удалено: %n</numerusform>
            <numerusform>Удалено: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>Не удалено: %n</numerusform>
            <numerusform>Не удалено: %n</numerusform>
            <numerusform>Не удалено: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Space freed: %1</source>
        <translation>Освобождено: %1</translation>
    </message>
    <message>
        <source>It can be undone until %1.</source>
        <translation>Можно отменить до %1.</translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message>
        <source>Copy to Ruffle</source>
        <translation>Копировать в Ruffle</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (skipped: %2 of the same game is newer)</source>
        <translation>%1 (пропущено: %2 той же игры новее)</translation>
    </message>
    <message>
        <source>%1 (not copied: %2)</source>
        <translation>%1 (не скопировано: %2)</translation>
    </message>
    <message>
        <source>Nothing was copied: %1</source>
        <translation>Ничего не скопировано: %1</translation>
    </message>
    <message>
        <source>%1 has no game saves to copy.</source>
        <translation>У %1 нет сохранений игр для копирования.</translation>
    </message>
    <message>
        <source>%1: Ruffle&apos;s save of %2, this one of %3</source>
        <translation>%1: сохранение Ruffle от %2, это от %3</translation>
    </message>
    <message>
        <source>%1 → %2 (Ruffle has a save there)</source>
        <translation>%1 → %2 (там уже есть сохранение Ruffle)</translation>
    </message>
    <message>
        <source>None of the saves of %1 can go to Ruffle:</source>
        <translation>Ни одно сохранение %1 нельзя перенести в Ruffle:</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>Скопировать %n сохранение %1 в Ruffle? Сохранения останутся на месте.</numerusform>
            <numerusform>Скопировать %n сохранения %1 в Ruffle? Сохранения останутся на месте.</numerusform>
            <numerusform>Скопировать %n сохранений %1 в Ruffle? Сохранения останутся на месте.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Не скопировано:</translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>В Ruffle уже есть %n из этих сохранений. Заменить?</numerusform>
            <numerusform>В Ruffle уже есть %n из этих сохранений. Заменить?</numerusform>
            <numerusform>В Ruffle уже есть %n из этих сохранений. Заменить?</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy stopped: %1</source>
        <translation>Копирование остановлено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>До остановки скопировано %n сохранение.</numerusform>
            <numerusform>До остановки скопировано %n сохранения.</numerusform>
            <numerusform>До остановки скопировано %n сохранений.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>%n сохранение скопировано в %1.</numerusform>
            <numerusform>%n сохранения скопированы в %1.</numerusform>
            <numerusform>%n сохранений скопировано в %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>%n сохранение Ruffle оставлено как было.</numerusform>
            <numerusform>%n сохранения Ruffle оставлены как были.</numerusform>
            <numerusform>%n сохранений Ruffle оставлено как было.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDomainListModel</name>
    <message>
        <source>%1 (ignored: its cookies are kept)</source>
        <translation>%1 (игнорируется: его cookie сохраняются)</translation>
    </message>
    <message>
        <source>%1, ignored</source>
        <translation>%1, игнорируется</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>TFailureText</name>
    <message>
        <source>read-only</source>
        <translation>только для чтения</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>not reached inside its store (a link, another file system or no access on the way)</source>
        <translation>не достигнут внутри своего хранилища (ссылка, другая файловая система или нет доступа на пути)</translation>
    </message>
    <message>
        <source>no cookie file of the domains in the stores scanned</source>
        <translation>нет файлов cookie этих доменов в просмотренных хранилищах</translation>
    </message>
    <message>
        <source>backup is not available in this build</source>
        <translation>резервное копирование недоступно в этой сборке</translation>
    </message>
    <message>
        <source>a name a backup cannot carry</source>
        <translation>имя, которое резервная копия не может содержать</translation>
    </message>
    <message>
        <source>not a regular file, or too large</source>
        <translation>не обычный файл или слишком большой</translation>
    </message>
    <message>
        <source>the files are more than one backup holds (%1 MiB, %2 files)</source>
        <translation>файлов больше, чем вмещает одна резервная копия (%1 МиБ, %2 файлов)</translation>
    </message>
    <message>
        <source>the archive would be larger than a restore reads</source>
        <translation>архив был бы больше, чем читает восстановление</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lorvane cannot set up scheduler because of lack of privilege.</source>
        <translation>Lorvane не может настроить автоматическую очистку: недостаточно прав.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Lorvane %1 is now available. Visit the website to download your update.</source>
        <translation>Доступна версия Lorvane %1. Посетите сайт, чтобы загрузить обновление.</translation>
    </message>
    <message>
        <source>Lorvane</source>
        <translation>Lorvane</translation>
    </message>
    <message>
        <source>Lorvane, the Flash cookie cleaner</source>
        <translation>Lorvane — программа очистки Flash-cookie</translation>
    </message>
    <message>
        <source>Nothing can be deleted or ignored until the file is repaired or removed (Clear Program Data removes it).</source>
        <translation>Пока файл не исправлен или не удалён, ничего нельзя удалить или внести в исключения (его удаляет «Очистить данные»).</translation>
    </message>
    <message>
        <source>Lorvane cleaned Flash cookies</source>
        <translation>Lorvane очистил Flash-cookie</translation>
    </message>
</context>
<context>
    <name>TFormSolContents</name>
    <message>
        <source>Flash cookies of %1</source>
        <translation>Flash-cookie сайта %1</translation>
    </message>
    <message>
        <source>Looking for the files of %1…</source>
        <translation>Поиск файлов сайта %1…</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>Сканирование не удалось: %1</translation>
    </message>
    <message>
        <source>No Flash cookie files were found for this domain.</source>
        <translation>Для этого домена не найдено файлов Flash-cookie.</translation>
    </message>
    <message>
        <source>Reading file %1 of %2…</source>
        <translation>Чтение файла %1 из %2…</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>Не удалось прочитать до конца: %n (выделен красным).</numerusform>
            <numerusform>Не удалось прочитать до конца: %n (выделены красным).</numerusform>
            <numerusform>Не удалось прочитать до конца: %n (выделены красным).</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>Прочитан %n файл.</numerusform>
            <numerusform>Прочитано %n файла.</numerusform>
            <numerusform>Прочитано %n файлов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormUndoSets</name>
    <message>
        <source>Undo a clean</source>
        <translation>Отменить очистку</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Can be undone until</source>
        <translation>Можно отменить до</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>повреждён</translation>
    </message>
</context>
<context>
    <name>TFrameCookieCleaner</name>
    <message>
        <source>Result:</source>
        <translation>Итог:</translation>
    </message>
    <message>
        <source>Flash Cookies: Not Found</source>
        <translation>Flash-cookie: не найдены</translation>
    </message>
    <message>
        <source>Domain: Not Found</source>
        <translation>Домены: не найдены</translation>
    </message>
    <message>
        <source>Flash Cookies: Scanning</source>
        <translation>Flash-cookie: поиск…</translation>
    </message>
    <message>
        <source>Domain: Scanning</source>
        <translation>Домены: поиск…</translation>
    </message>
    <message numerus="yes">
        <source>Flash Cookies: %n</source>
        <translation>
            <numerusform>Flash-cookie: %n</numerusform>
            <numerusform>Flash-cookie: %n</numerusform>
            <numerusform>Flash-cookie: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Domain: %n</source>
        <translation>
            <numerusform>Домены: %n</numerusform>
            <numerusform>Домены: %n</numerusform>
            <numerusform>Домены: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lorvane is currently trying to retrieve flash cookie data from your file system. Please try again later.</source>
        <translation>Lorvane сейчас считывает данные Flash-cookie из файловой системы. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Cannot clear program data because the configuration file for ignored cookie list is being used. Please try again later.</source>
        <translation>Невозможно очистить данные программы: файл списка исключений используется. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>Сканирование не удалось: %1</translation>
    </message>
    <message>
        <source>The deletion failed: %1</source>
        <translation>Удаление не удалось: %1</translation>
    </message>
    <message>
        <source>A scan or a deletion is running. Back up or restore when it has finished.</source>
        <translation>Идёт поиск или удаление. Создайте копию или восстановите её, когда они закончатся.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>Не удалось удалить %n файл:</numerusform>
            <numerusform>Не удалось удалить %n файла:</numerusform>
            <numerusform>Не удалось удалить %n файлов:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Stopped: only what the scan had found is shown.</source>
        <translation>Остановлено: показано только то, что поиск успел найти.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Остановлено: %1</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Удалено: %n</numerusform>
            <numerusform>Удалено: %n</numerusform>
            <numerusform>Удалено: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domain: Deleting</source>
        <translation>Домены: удаление…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>The undo sets could not all be removed: %1</source>
        <translation>Не все наборы для отмены удалось удалить: %1</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieDetailedReport</name>
    <message>
        <source>Show contents</source>
        <translation>Показать содержимое</translation>
    </message>
    <message>
        <source>Stores: %1</source>
        <translation>Хранилища: %1</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Сохранить копию…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Copy to Ruffle…</source>
        <translation>Копия в Ruffle…</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieIgnoreList</name>
    <message>
        <source>Note: Select a cookie and click “unignore” to remove a flash cookie from the ignore list.</source>
        <translation>Примечание: нажмите «Unignore», чтобы убрать выбранный cookie из списка.</translation>
    </message>
    <message>
        <source>These cookies will be deleted the next time you run Lorvane.</source>
        <translation>Эти cookie будут удалены при следующем запуске Lorvane.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>TFrameGetHelp</name>
    <message>
        <source>Need help using Lorvane? Just visit our website for help with many common issues.</source>
        <translation>Нужна помощь с Lorvane? На нашем сайте есть ответы на многие частые вопросы.</translation>
    </message>
    <message>
        <source>How to Use Lorvane?</source>
        <translation>Как пользоваться Lorvane?</translation>
    </message>
    <message>
        <source>Which cookies should I ignore?</source>
        <translation>Какие cookie игнорировать?</translation>
    </message>
    <message>
        <source>How often should I clean cookies?</source>
        <translation>Как часто очищать cookie?</translation>
    </message>
    <message>
        <source>What are Flash cookies?</source>
        <translation>Что такое Flash-cookie?</translation>
    </message>
    <message>
        <source>Visit Online Help</source>
        <translation>Справка онлайн</translation>
    </message>
</context>
<context>
    <name>TFrameLearnMore</name>
    <message>
        <source>About Flash Cookies:</source>
        <translation>О Flash-cookie:</translation>
    </message>
    <message>
        <source>Flash Cookies are small bits of data saved by websites you visit. They can be used to store website settings and info (like Flash game scores), to track website behavior, and to target advertisments. These cookies can reveal what websites you have visited. Also known as PIE (persistent identification element) and LSO’s (local shared objects).</source>
        <translation>Flash-cookie — это небольшие данные, которые сохраняют посещаемые вами сайты. В них хранятся настройки и сведения (например, рекорды во Flash-играх); с их помощью отслеживают поведение и показывают целевую рекламу. По ним можно узнать, какие сайты вы посещали. Их также называют PIE (persistent identification element) и LSO (local shared objects).</translation>
    </message>
    <message>
        <source>Legal:</source>
        <translation>Правовая информация:</translation>
    </message>
    <message>
        <source>our</source>
        <translation>см.</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>. Use at your own risk.</source>
        <translation>. Используйте на свой риск.</translation>
    </message>
    <message>
        <source>Software EULA</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>More Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
</context>
<context>
    <name>TFrameSettings</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>About Lorvane</source>
        <translation>О программе Lorvane</translation>
    </message>
    <message>
        <source>Clear Program Data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Показ заставки</translation>
    </message>
    <message>
        <source>Clean Flash Cookies Automatically</source>
        <translation>Автоматическая очистка</translation>
    </message>
    <message>
        <source>  Daily</source>
        <translation>  День</translation>
    </message>
    <message>
        <source>  Weekly</source>
        <translation>  Неделя</translation>
    </message>
    <message>
        <source>  Monthly</source>
        <translation>  Месяц</translation>
    </message>
    <message>
        <source>Include other Flash players and browsers</source>
        <translation>Учитывать другие плееры и браузеры</translation>
    </message>
    <message>
        <source>Include Flash Player&apos;s caches</source>
        <translation>Учитывать кэш Flash Player</translation>
    </message>
    <message>
        <source>Tell me after an automatic clean</source>
        <translation>Уведомлять об автоочистке</translation>
    </message>
    <message>
        <source>Automatic cleaning is on, but its log-on entry is missing, so nothing cleans at log-on. Tick &quot;Clean Flash Cookies Automatically&quot; to set it again.</source>
        <translation>Автоматическая очистка включена, но её запись автозапуска отсутствует, поэтому при входе ничего не очищается. Отметьте «Автоматическая очистка», чтобы создать её снова.</translation>
    </message>
    <message>
        <source>Undo a Clean</source>
        <translation>Отменить очистку</translation>
    </message>
    <message>
        <source>Keep what a clean deletes for 7 days (Undo)</source>
        <translation>Хранить удалённое при очистке 7 дней (Отмена)</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list and every undo set: what the cleans of the last 7 days kept can no longer be undone.</source>
        <translation>При удалении данных программы будут удалены список игнорируемых cookie и все наборы для отмены: очистки за последние 7 дней уже нельзя будет отменить.</translation>
    </message>
</context>
<context>
    <name>TFrameTarnwickIgnoreBase</name>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Имя домена:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Создан:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Доступ:</translation>
    </message>
    <message>
        <source>Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites</source>
        <translation>Примечание: стоит игнорировать Flash-cookie банков, игр и надёжных сайтов,</translation>
    </message>
    <message>
        <source>that you frequently use.</source>
        <translation>где вы часто бываете.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Подробнее</translation>
    </message>
    <message numerus="yes">
        <source>Cookies: %n</source>
        <translation>
            <numerusform>Cookie: %n</numerusform>
            <numerusform>Cookie: %n</numerusform>
            <numerusform>Cookie: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domains</source>
        <translation>Домены</translation>
    </message>
</context>
<context>
    <name>TImageButton</name>
    <message>
        <source>Cookie Cleaner</source>
        <translation>Очистка cookie</translation>
    </message>
    <message>
        <source>Shows the page that scans and deletes Flash cookies</source>
        <translation>Открывает страницу поиска и удаления Flash-cookie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Shows the settings</source>
        <translation>Открывает настройки</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Shows where to get help</source>
        <translation>Показывает, где получить помощь</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Shows what Lorvane is, with its licence</source>
        <translation>Рассказывает о Lorvane и его лицензии</translation>
    </message>
    <message>
        <source>Flash Cookies</source>
        <translation>Flash-cookie</translation>
    </message>
    <message>
        <source>Shows the Flash cookies found, by domain</source>
        <translation>Показывает найденные Flash-cookie по доменам</translation>
    </message>
    <message>
        <source>Ignored Cookies</source>
        <translation>Игнорируемые</translation>
    </message>
    <message>
        <source>Shows the domains whose cookies are kept</source>
        <translation>Показывает домены, cookie которых сохраняются</translation>
    </message>
    <message>
        <source>Scan Cookies</source>
        <translation>Найти cookie</translation>
    </message>
    <message>
        <source>Looks for Flash cookies again (F5)</source>
        <translation>Заново ищет Flash-cookie (F5)</translation>
    </message>
    <message>
        <source>View Cookies</source>
        <translation>Показать cookie</translation>
    </message>
    <message>
        <source>Opens the folders of the selected domain&apos;s cookies</source>
        <translation>Открывает папки с cookie выбранного домена</translation>
    </message>
    <message>
        <source>Delete Cookies</source>
        <translation>Удалить cookie</translation>
    </message>
    <message>
        <source>Deletes every Flash cookie of a domain not ignored</source>
        <translation>Удаляет все Flash-cookie доменов, не внесённых в исключения</translation>
    </message>
    <message>
        <source>Ignore Cookie</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Keeps the selected domain&apos;s cookies</source>
        <translation>Сохраняет cookie выбранного домена</translation>
    </message>
    <message>
        <source>Unignore Cookie</source>
        <translation>Не исключать</translation>
    </message>
    <message>
        <source>Takes the selected domain off the ignore list</source>
        <translation>Убирает выбранный домен из списка исключений</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Puts every setting back to its default</source>
        <translation>Возвращает всем настройкам значения по умолчанию</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Opens the help pages on the web site</source>
        <translation>Открывает страницы справки на сайте</translation>
    </message>
    <message>
        <source>Opens the product web site</source>
        <translation>Открывает сайт продукта</translation>
    </message>
    <message>
        <source>Closes the start screen</source>
        <translation>Закрывает заставку</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>На сайт</translation>
    </message>
    <message>
        <source>Open Lorvane</source>
        <translation>Открыть Lorvane</translation>
    </message>
    <message>
        <source>Flash cookie cleaner</source>
        <translation>Очистка Flash-cookie</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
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
        <translation>Использование: lorvane [a | e]
Находит и удаляет Flash-cookie (локальные общие объекты Flash Player).

  (нет)      окно, после заставки, если это задано в настройках
  a          очистка при входе в систему: очищает без окна, когда подошёл срок
  e          переключает автоматическую очистку и открывает страницу «Настройки»
  -h, --help выводит этот текст
  --version  выводит версию

Любой другой аргумент открывает окно без заставки и проверки обновлений.
Программа для командной строки — lorvane-cli (lorvane-cli --help).
</translation>
    </message>
</context>
<context>
    <name>TSizeText</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ТБ</translation>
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
        <translation>чтение…</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>AMF%1 file</source>
        <translation>файл AMF%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>Malformed, %1</source>
        <translation>Повреждён, %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Не прочитан: %1</translation>
    </message>
    <message>
        <source>Stopped at a limit, %1</source>
        <translation>Остановлено на пределе, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Saved %1; the original is kept in %2.</source>
        <translation>%1 сохранён; оригинал хранится в %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was not read in full (%2); only a file read in full is changed.</source>
        <translation>Не сохранено: %1 прочитан не полностью (%2); изменяется только полностью прочитанный файл.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds an object of class &quot;%2&quot; that writes itself and is not known; only a file read in full is changed.</source>
        <translation>Не сохранено: %1 содержит объект класса «%2», который записывает себя сам и неизвестен; изменяется только полностью прочитанный файл.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds references to objects that are not in it; only a file read in full is changed.</source>
        <translation>Не сохранено: %1 содержит ссылки на объекты, которых в нём нет; изменяется только полностью прочитанный файл.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value of type %2: changing a value&apos;s type is not supported.</source>
        <translation>«%1» не является значением типа %2: изменение типа значения не поддерживается.</translation>
    </message>
    <message>
        <source>%1 is beyond what this value holds (%2): changing a value&apos;s type is not supported.</source>
        <translation>%1 выходит за пределы этого значения (%2): изменение типа значения не поддерживается.</translation>
    </message>
    <message>
        <source>The text is longer than this value holds (%1 bytes): changing a value&apos;s type is not supported.</source>
        <translation>Текст длиннее, чем вмещает это значение (%1 байт): изменение типа значения не поддерживается.</translation>
    </message>
    <message>
        <source>Not saved: %1 changed since it was read; open this window again.</source>
        <translation>Не сохранено: %1 изменился после чтения; откройте это окно заново.</translation>
    </message>
    <message>
        <source>Not saved: the new %1 would not read back as intended (%2).</source>
        <translation>Не сохранено: новый %1 не прочитался бы так, как задумано (%2).</translation>
    </message>
    <message>
        <source>Not saved: the original of %1 could not be kept (%2).</source>
        <translation>Не сохранено: не удалось сохранить оригинал %1 (%2).</translation>
    </message>
    <message>
        <source>(no game)</source>
        <translation>(без игры)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>last saved %1</source>
        <translation>последнее сохранение %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2).</source>
        <translation>Не сохранено: не удалось записать %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Lorvane
Version %1</source>
        <translation>Lorvane
Версия %1</translation>
    </message>
    <message>
        <source>Read the Lorvane welcome page in your web browser</source>
        <translation>Открыть страницу приветствия Lorvane в браузере</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
</context>
<context>
    <name>TUndoRun</name>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>There is nothing to undo: %1</source>
        <translation>Нечего отменять: %1</translation>
    </message>
    <message>
        <source>%1: saved again %2; the kept copy is of %3</source>
        <translation>%1: снова сохранён %2; сохранённая копия от %3</translation>
    </message>
    <message>
        <source>Files saved again since the clean: %1. Replace them with the copies the clean kept?</source>
        <translation>Файлы, снова сохранённые после очистки: %1. Заменить их копиями, сохранёнными при очистке?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not verified</source>
        <translation>%1: не проверен</translation>
    </message>
    <message>
        <source>Files put back: %1.</source>
        <translation>Возвращено файлов: %1.</translation>
    </message>
    <message>
        <source>Files saved again since the clean, kept: %1.</source>
        <translation>Файлы, снова сохранённые после очистки, оставлены: %1.</translation>
    </message>
    <message>
        <source>These could not be put back; the undo set keeps them:</source>
        <translation>Эти файлы не удалось вернуть; набор для отмены хранит их:</translation>
    </message>
</context>
</TS>
