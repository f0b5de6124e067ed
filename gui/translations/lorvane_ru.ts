<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>The ignore list is left unchanged and is not used in this run.</source>
        <translation>Список исключений остаётся без изменений и в этом сеансе не используется.</translation>
    </message>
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
        <source>1 file read.</source>
        <translation>Прочитан 1 файл.</translation>
    </message>
    <message>
        <source>%1 files read.</source>
        <translation>Прочитано файлов: %1.</translation>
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
        <source>Deleting your program data will remove your ignored cookie list.</source>
        <translation>При очистке данных программы будет удалён список исключений.</translation>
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
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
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
</TS>
