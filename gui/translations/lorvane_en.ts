<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>%n file of %1 backed up to %2.</numerusform>
            <numerusform>%n files of %1 backed up to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>Restore %n file from %1?</numerusform>
            <numerusform>Restore %n files from %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>%n file of this backup is there already. Replace it?</numerusform>
            <numerusform>%n files of this backup are there already. Replace them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>%n file there is newer than the backup&apos;s. Replace it too?</numerusform>
            <numerusform>%n files there are newer than the backup&apos;s. Replace them too?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>%n file there is newer than the backup&apos;s. Replace it?</numerusform>
            <numerusform>%n files there are newer than the backup&apos;s. Replace them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>%n file was restored before it stopped.</numerusform>
            <numerusform>%n files were restored before it stopped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>%n file restored.</numerusform>
            <numerusform>%n files restored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>%n file kept as it was.</numerusform>
            <numerusform>%n files kept as they were.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Deleted: %n</numerusform>
            <numerusform>Deleted: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>Not deleted: %n</numerusform>
            <numerusform>Not deleted: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>Copy %n save of %1 to Ruffle? The save stays where it is.</numerusform>
            <numerusform>Copy %n saves of %1 to Ruffle? The saves stay where they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>Ruffle has %n of these saves already. Replace it?</numerusform>
            <numerusform>Ruffle has %n of these saves already. Replace them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>%n save was copied before it stopped.</numerusform>
            <numerusform>%n saves were copied before it stopped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>%n save copied to %1.</numerusform>
            <numerusform>%n saves copied to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>%n save of Ruffle&apos;s kept as it was.</numerusform>
            <numerusform>%n saves of Ruffle&apos;s kept as they were.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormSolContents</name>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>%n file read.</numerusform>
            <numerusform>%n files read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>%n could not be read to the end (shown in red).</numerusform>
            <numerusform>%n could not be read to the end (shown in red).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFrameCookieCleaner</name>
    <message numerus="yes">
        <source>Flash Cookies: %n</source>
        <translation>
            <numerusform>Flash Cookies: %n</numerusform>
            <numerusform>Flash Cookies: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Domain: %n</source>
        <translation>
            <numerusform>Domain: %n</numerusform>
            <numerusform>Domain: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Deleted: %n</numerusform>
            <numerusform>Deleted: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>%n file could not be deleted:</numerusform>
            <numerusform>%n files could not be deleted:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFrameTarnwickIgnoreBase</name>
    <message numerus="yes">
        <source>Cookies: %n</source>
        <translation>
            <numerusform>Cookies: %n</numerusform>
            <numerusform>Cookies: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSizeText</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSolContentsModel</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
</TS>
