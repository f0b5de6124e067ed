<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archivi ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Back up Flash cookies</source>
        <translation>Backup dei cookie Flash</translation>
    </message>
    <message>
        <source>Restore Flash cookies</source>
        <translation>Ripristina cookie Flash</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Non è stato salvato nulla: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>%n file di %1 salvato in %2.</numerusform>
            <numerusform>%n file di %1 salvati in %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>%1 escluso: %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>This backup is not restored: %1</source>
        <translation>Questo backup non viene ripristinato: %1</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nuovo)</translation>
    </message>
    <message>
        <source>%1 (a file is there)</source>
        <translation>%1 (esiste già un file)</translation>
    </message>
    <message>
        <source>%1 (a newer file is there)</source>
        <translation>%1 (esiste già un file più recente)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>Ripristinare %n file da %1?</numerusform>
            <numerusform>Ripristinare %n file da %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>%n file di questo backup esiste già. Sostituirlo?</numerusform>
            <numerusform>%n file di questo backup esistono già. Sostituirli?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>%n file esistente è più recente di quello del backup. Sostituire anche questo?</numerusform>
            <numerusform>%n file esistenti sono più recenti di quelli del backup. Sostituire anche questi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>%n file esistente è più recente di quello del backup. Sostituirlo?</numerusform>
            <numerusform>%n file esistenti sono più recenti di quelli del backup. Sostituirli?</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped: %1</source>
        <translation>Il ripristino si è interrotto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>Prima dell’interruzione è stato ripristinato %n file.</numerusform>
            <numerusform>Prima dell’interruzione sono stati ripristinati %n file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>%n file ripristinato.</numerusform>
            <numerusform>%n file ripristinati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>%n file lasciato invariato.</numerusform>
            <numerusform>%n file lasciati invariati.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message>
        <source>Cookies deleted: %1. Domains deleted: %2. Space freed: %3. Domains kept: %4. Files not deleted: %5.</source>
        <translation>Cookie eliminati: %1. Domini eliminati: %2. Spazio liberato: %3. Domini mantenuti: %4. File non eliminati: %5.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Eliminati: %n</numerusform>
            <numerusform>Eliminati: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>Non eliminati: %n</numerusform>
            <numerusform>Non eliminati: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Space freed: %1</source>
        <translation>Liberati: %1</translation>
    </message>
    <message>
        <source>It can be undone until %1.</source>
        <translation>Si può annullare fino al %1.</translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message>
        <source>Copy to Ruffle</source>
        <translation>Copia in Ruffle</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (skipped: %2 of the same game is newer)</source>
        <translation>%1 (saltato: %2 dello stesso gioco è più recente)</translation>
    </message>
    <message>
        <source>%1 (not copied: %2)</source>
        <translation>%1 (non copiato: %2)</translation>
    </message>
    <message>
        <source>Nothing was copied: %1</source>
        <translation>Non è stato copiato nulla: %1</translation>
    </message>
    <message>
        <source>%1 has no game saves to copy.</source>
        <translation>%1 non ha salvataggi di gioco da copiare.</translation>
    </message>
    <message>
        <source>%1: Ruffle&apos;s save of %2, this one of %3</source>
        <translation>%1: salvataggio di Ruffle del %2, questo del %3</translation>
    </message>
    <message>
        <source>%1 → %2 (Ruffle has a save there)</source>
        <translation>%1 → %2 (Ruffle ha già un salvataggio lì)</translation>
    </message>
    <message>
        <source>None of the saves of %1 can go to Ruffle:</source>
        <translation>Nessun salvataggio di %1 può andare in Ruffle:</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>Copiare %n salvataggio di %1 in Ruffle? I salvataggi restano dove sono.</numerusform>
            <numerusform>Copiare %n salvataggi di %1 in Ruffle? I salvataggi restano dove sono.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Non copiati:</translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>Ruffle ha già %n di questi salvataggi. Sostituirlo?</numerusform>
            <numerusform>Ruffle ha già %n di questi salvataggi. Sostituirli?</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy stopped: %1</source>
        <translation>La copia si è interrotta: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>%n salvataggio è stato copiato prima dell’interruzione.</numerusform>
            <numerusform>%n salvataggi sono stati copiati prima dell’interruzione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>%n salvataggio copiato in %1.</numerusform>
            <numerusform>%n salvataggi copiati in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>%n salvataggio di Ruffle lasciato com’era.</numerusform>
            <numerusform>%n salvataggi di Ruffle lasciati com’erano.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDomainListModel</name>
    <message>
        <source>%1 (ignored: its cookies are kept)</source>
        <translation>%1 (ignorato: i suoi cookie restano)</translation>
    </message>
    <message>
        <source>%1, ignored</source>
        <translation>%1, ignorato</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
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
        <translation>di sola lettura</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>not reached inside its store (a link, another file system or no access on the way)</source>
        <translation>non raggiunto all’interno del suo archivio (un collegamento, un altro file system o nessun accesso lungo il percorso)</translation>
    </message>
    <message>
        <source>no cookie file of the domains in the stores scanned</source>
        <translation>nessun file cookie dei domini negli archivi analizzati</translation>
    </message>
    <message>
        <source>backup is not available in this build</source>
        <translation>il backup non è disponibile in questa build</translation>
    </message>
    <message>
        <source>a name a backup cannot carry</source>
        <translation>un nome che un backup non può contenere</translation>
    </message>
    <message>
        <source>not a regular file, or too large</source>
        <translation>non è un file normale, o è troppo grande</translation>
    </message>
    <message>
        <source>the files are more than one backup holds (%1 MiB, %2 files)</source>
        <translation>i file sono più di quanti ne contenga un backup (%1 MiB, %2 file)</translation>
    </message>
    <message>
        <source>the archive would be larger than a restore reads</source>
        <translation>l’archivio sarebbe più grande di quanto legga un ripristino</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lorvane cannot set up scheduler because of lack of privilege.</source>
        <translation>Lorvane non può pianificare la pulizia automatica per mancanza di autorizzazioni.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Lorvane %1 is now available. Visit the website to download your update.</source>
        <translation>È disponibile Lorvane %1. Visita il sito web per scaricare l’aggiornamento.</translation>
    </message>
    <message>
        <source>Lorvane</source>
        <translation>Lorvane</translation>
    </message>
    <message>
        <source>Lorvane, the Flash cookie cleaner</source>
        <translation>Lorvane, il programma di pulizia dei cookie Flash</translation>
    </message>
    <message>
        <source>Nothing can be deleted or ignored until the file is repaired or removed (Clear Program Data removes it).</source>
        <translation>Non è possibile eliminare né ignorare nulla finché il file non viene riparato o rimosso («Cancella i dati» lo rimuove).</translation>
    </message>
    <message>
        <source>Lorvane cleaned Flash cookies</source>
        <translation>Lorvane ha pulito i cookie Flash</translation>
    </message>
</context>
<context>
    <name>TFormSolContents</name>
    <message>
        <source>Flash cookies of %1</source>
        <translation>Cookie Flash di %1</translation>
    </message>
    <message>
        <source>Looking for the files of %1…</source>
        <translation>Ricerca dei file di %1…</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>La scansione non è riuscita: %1</translation>
    </message>
    <message>
        <source>No Flash cookie files were found for this domain.</source>
        <translation>Non è stato trovato alcun file di cookie Flash per questo dominio.</translation>
    </message>
    <message>
        <source>Reading file %1 of %2…</source>
        <translation>Lettura del file %1 di %2…</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>%n non è stato letto per intero (in rosso).</numerusform>
            <numerusform>%n non sono stati letti per intero (in rosso).</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>%n file letto.</numerusform>
            <numerusform>%n file letti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormUndoSets</name>
    <message>
        <source>Undo a clean</source>
        <translation>Annulla una pulizia</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Can be undone until</source>
        <translation>Annullabile fino al</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiato</translation>
    </message>
</context>
<context>
    <name>TFrameCookieCleaner</name>
    <message>
        <source>Result:</source>
        <translation>Esito:</translation>
    </message>
    <message>
        <source>Flash Cookies: Not Found</source>
        <translation>Cookie Flash: nessuno</translation>
    </message>
    <message>
        <source>Domain: Not Found</source>
        <translation>Domini: nessuno</translation>
    </message>
    <message>
        <source>Flash Cookies: Scanning</source>
        <translation>Cookie Flash: ricerca…</translation>
    </message>
    <message>
        <source>Domain: Scanning</source>
        <translation>Domini: scansione…</translation>
    </message>
    <message numerus="yes">
        <source>Flash Cookies: %n</source>
        <translation>
            <numerusform>Cookie Flash: %n</numerusform>
            <numerusform>Cookie Flash: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Domain: %n</source>
        <translation>
            <numerusform>Domini: %n</numerusform>
            <numerusform>Domini: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lorvane is currently trying to retrieve flash cookie data from your file system. Please try again later.</source>
        <translation>Lorvane sta leggendo i dati dei cookie Flash dal file system. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Cannot clear program data because the configuration file for ignored cookie list is being used. Please try again later.</source>
        <translation>Impossibile cancellare i dati del programma perché il file dell’elenco dei domini ignorati è in uso. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>La scansione non è riuscita: %1</translation>
    </message>
    <message>
        <source>The deletion failed: %1</source>
        <translation>L’eliminazione non è riuscita: %1</translation>
    </message>
    <message>
        <source>A scan or a deletion is running. Back up or restore when it has finished.</source>
        <translation>È in corso un’analisi o un’eliminazione. Esegui il backup o il ripristino al termine.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>Non è stato possibile eliminare %n file:</numerusform>
            <numerusform>Non è stato possibile eliminare %n file:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Stopped: only what the scan had found is shown.</source>
        <translation>Interrotto: viene mostrato solo ciò che la ricerca aveva trovato.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrotto: %1</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Eliminati: %n</numerusform>
            <numerusform>Eliminati: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domain: Deleting</source>
        <translation>Domini: eliminazione…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The undo sets could not all be removed: %1</source>
        <translation>Non è stato possibile rimuovere tutti gli insiemi di annullamento: %1</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieDetailedReport</name>
    <message>
        <source>Show contents</source>
        <translation>Mostra contenuto</translation>
    </message>
    <message>
        <source>Stores: %1</source>
        <translation>Posizioni: %1</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Backup…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Ripristina…</translation>
    </message>
    <message>
        <source>Copy to Ruffle…</source>
        <translation>Copia in Ruffle…</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieIgnoreList</name>
    <message>
        <source>Note: Select a cookie and click “unignore” to remove a flash cookie from the ignore list.</source>
        <translation>Nota: seleziona un cookie e fai clic su «Unignore» per toglierlo dall’elenco.</translation>
    </message>
    <message>
        <source>These cookies will be deleted the next time you run Lorvane.</source>
        <translation>Questi cookie verranno eliminati al prossimo avvio di Lorvane.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
</context>
<context>
    <name>TFrameGetHelp</name>
    <message>
        <source>Need help using Lorvane? Just visit our website for help with many common issues.</source>
        <translation>Serve aiuto con Lorvane? Visita il nostro sito web: troverai risposta a molti problemi comuni.</translation>
    </message>
    <message>
        <source>How to Use Lorvane?</source>
        <translation>Come si usa Lorvane?</translation>
    </message>
    <message>
        <source>Which cookies should I ignore?</source>
        <translation>Quali cookie ignorare?</translation>
    </message>
    <message>
        <source>How often should I clean cookies?</source>
        <translation>Ogni quanto pulire i cookie?</translation>
    </message>
    <message>
        <source>What are Flash cookies?</source>
        <translation>Cosa sono i cookie Flash?</translation>
    </message>
    <message>
        <source>Visit Online Help</source>
        <translation>Guida online</translation>
    </message>
</context>
<context>
    <name>TFrameLearnMore</name>
    <message>
        <source>About Flash Cookies:</source>
        <translation>I cookie Flash:</translation>
    </message>
    <message>
        <source>Flash Cookies are small bits of data saved by websites you visit. They can be used to store website settings and info (like Flash game scores), to track website behavior, and to target advertisments. These cookies can reveal what websites you have visited. Also known as PIE (persistent identification element) and LSO’s (local shared objects).</source>
        <translation>I cookie Flash sono piccoli dati salvati dai siti che visiti. Servono a memorizzare impostazioni e informazioni (come i punteggi dei giochi Flash), a tracciare la navigazione e a mirare la pubblicità. Possono rivelare quali siti hai visitato. Sono noti anche come PIE (persistent identification element) e LSO (local shared objects).</translation>
    </message>
    <message>
        <source>Legal:</source>
        <translation>Note legali:</translation>
    </message>
    <message>
        <source>our</source>
        <translation>la</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>. Use at your own risk.</source>
        <translation>. Uso a proprio rischio.</translation>
    </message>
    <message>
        <source>Software EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>More Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenze</translation>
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
        <translation>Informazioni su Lorvane</translation>
    </message>
    <message>
        <source>Clear Program Data</source>
        <translation>Cancella i dati</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Schermata iniziale</translation>
    </message>
    <message>
        <source>Clean Flash Cookies Automatically</source>
        <translation>Pulizia automatica</translation>
    </message>
    <message>
        <source>  Daily</source>
        <translation>  Quotidiana</translation>
    </message>
    <message>
        <source>  Weekly</source>
        <translation>  Settimanale</translation>
    </message>
    <message>
        <source>  Monthly</source>
        <translation>  Mensile</translation>
    </message>
    <message>
        <source>Include other Flash players and browsers</source>
        <translation>Includi altri lettori Flash e browser</translation>
    </message>
    <message>
        <source>Include Flash Player&apos;s caches</source>
        <translation>Includi le cache di Flash Player</translation>
    </message>
    <message>
        <source>Tell me after an automatic clean</source>
        <translation>Avvisami dopo la pulizia automatica</translation>
    </message>
    <message>
        <source>Automatic cleaning is on, but its log-on entry is missing, so nothing cleans at log-on. Tick &quot;Clean Flash Cookies Automatically&quot; to set it again.</source>
        <translation>La pulizia automatica è attiva, ma la sua voce di accesso manca, quindi all’accesso non viene pulito nulla. Seleziona «Pulizia automatica» per ricrearla.</translation>
    </message>
    <message>
        <source>Undo a Clean</source>
        <translation>Annulla una pulizia</translation>
    </message>
    <message>
        <source>Keep what a clean deletes for 7 days (Undo)</source>
        <translation>Conserva per 7 giorni ciò che una pulizia elimina (Annulla)</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list and every undo set: what the cleans of the last 7 days kept can no longer be undone.</source>
        <translation>L’eliminazione dei dati del programma rimuoverà l’elenco dei cookie ignorati e tutti gli insiemi di annullamento: le pulizie degli ultimi 7 giorni non potranno più essere annullate.</translation>
    </message>
</context>
<context>
    <name>TFrameTarnwickIgnoreBase</name>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nome di dominio:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creato:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Accesso:</translation>
    </message>
    <message>
        <source>Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites</source>
        <translation>Nota: potresti voler ignorare i cookie Flash di banche, giochi o altri siti affidabili</translation>
    </message>
    <message>
        <source>that you frequently use.</source>
        <translation>che usi spesso.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
    <message numerus="yes">
        <source>Cookies: %n</source>
        <translation>
            <numerusform>Cookie: %n</numerusform>
            <numerusform>Cookie: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domains</source>
        <translation>Domini</translation>
    </message>
</context>
<context>
    <name>TImageButton</name>
    <message>
        <source>Cookie Cleaner</source>
        <translation>Pulizia cookie</translation>
    </message>
    <message>
        <source>Shows the page that scans and deletes Flash cookies</source>
        <translation>Mostra la pagina che cerca ed elimina i cookie Flash</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Shows the settings</source>
        <translation>Mostra le impostazioni</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Shows where to get help</source>
        <translation>Mostra dove trovare aiuto</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Shows what Lorvane is, with its licence</source>
        <translation>Mostra cos’è Lorvane e la sua licenza</translation>
    </message>
    <message>
        <source>Flash Cookies</source>
        <translation>Cookie Flash</translation>
    </message>
    <message>
        <source>Shows the Flash cookies found, by domain</source>
        <translation>Mostra i cookie Flash trovati, per dominio</translation>
    </message>
    <message>
        <source>Ignored Cookies</source>
        <translation>Cookie ignorati</translation>
    </message>
    <message>
        <source>Shows the domains whose cookies are kept</source>
        <translation>Mostra i domini i cui cookie vengono mantenuti</translation>
    </message>
    <message>
        <source>Scan Cookies</source>
        <translation>Cerca cookie</translation>
    </message>
    <message>
        <source>Looks for Flash cookies again (F5)</source>
        <translation>Cerca di nuovo i cookie Flash (F5)</translation>
    </message>
    <message>
        <source>View Cookies</source>
        <translation>Visualizza cookie</translation>
    </message>
    <message>
        <source>Opens the folders of the selected domain&apos;s cookies</source>
        <translation>Apre le cartelle dei cookie del dominio selezionato</translation>
    </message>
    <message>
        <source>Delete Cookies</source>
        <translation>Elimina cookie</translation>
    </message>
    <message>
        <source>Deletes every Flash cookie of a domain not ignored</source>
        <translation>Elimina tutti i cookie Flash dei domini non ignorati</translation>
    </message>
    <message>
        <source>Ignore Cookie</source>
        <translation>Ignora cookie</translation>
    </message>
    <message>
        <source>Keeps the selected domain&apos;s cookies</source>
        <translation>Mantiene i cookie del dominio selezionato</translation>
    </message>
    <message>
        <source>Unignore Cookie</source>
        <translation>Non ignorare più</translation>
    </message>
    <message>
        <source>Takes the selected domain off the ignore list</source>
        <translation>Toglie il dominio selezionato dall’elenco dei domini ignorati</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message>
        <source>Puts every setting back to its default</source>
        <translation>Riporta tutte le impostazioni ai valori predefiniti</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>Opens the help pages on the web site</source>
        <translation>Apre le pagine della guida sul sito web</translation>
    </message>
    <message>
        <source>Opens the product web site</source>
        <translation>Apre il sito web del prodotto</translation>
    </message>
    <message>
        <source>Closes the start screen</source>
        <translation>Chiude la schermata iniziale</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Open Lorvane</source>
        <translation>Apri Lorvane</translation>
    </message>
    <message>
        <source>Flash cookie cleaner</source>
        <translation>Pulizia dei cookie Flash</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Uso: lorvane [a | e]
Trova e rimuove i cookie Flash (i Local Shared Objects di Flash Player).

  (nessuno)  la finestra, dopo la schermata iniziale se l’impostazione lo prevede
  a          la pulizia all’accesso: pulisce senza finestra quando è prevista
  e          applica la pulizia automatica e apre la pagina Impostazioni
  -h, --help mostra questo testo
  --version  mostra la versione

Qualsiasi altro argomento apre la finestra senza schermata iniziale né controllo degli aggiornamenti.
Il programma a riga di comando è lorvane-cli (lorvane-cli --help).
</translation>
    </message>
</context>
<context>
    <name>TSizeText</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 byte</numerusform>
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
        <translation>lettura…</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>AMF%1 file</source>
        <translation>file AMF%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Illeggibile: %1</translation>
    </message>
    <message>
        <source>Malformed, %1</source>
        <translation>Non valido, %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non letto: %1</translation>
    </message>
    <message>
        <source>Stopped at a limit, %1</source>
        <translation>Interrotto a un limite, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Saved %1; the original is kept in %2.</source>
        <translation>%1 salvato; l’originale è conservato in %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was not read in full (%2); only a file read in full is changed.</source>
        <translation>Non salvato: %1 non è stato letto per intero (%2); si modifica solo un file letto per intero.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds an object of class &quot;%2&quot; that writes itself and is not known; only a file read in full is changed.</source>
        <translation>Non salvato: %1 contiene un oggetto della classe «%2» che si scrive da sé e non è noto; si modifica solo un file letto per intero.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds references to objects that are not in it; only a file read in full is changed.</source>
        <translation>Non salvato: %1 contiene riferimenti a oggetti che non vi si trovano; si modifica solo un file letto per intero.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value of type %2: changing a value&apos;s type is not supported.</source>
        <translation>«%1» non è un valore di tipo %2: cambiare il tipo di un valore non è supportato.</translation>
    </message>
    <message>
        <source>%1 is beyond what this value holds (%2): changing a value&apos;s type is not supported.</source>
        <translation>%1 supera ciò che questo valore contiene (%2): cambiare il tipo di un valore non è supportato.</translation>
    </message>
    <message>
        <source>The text is longer than this value holds (%1 bytes): changing a value&apos;s type is not supported.</source>
        <translation>Il testo è più lungo di quanto questo valore contenga (%1 byte): cambiare il tipo di un valore non è supportato.</translation>
    </message>
    <message>
        <source>Not saved: %1 changed since it was read; open this window again.</source>
        <translation>Non salvato: %1 è cambiato da quando è stato letto; riaprire questa finestra.</translation>
    </message>
    <message>
        <source>Not saved: the new %1 would not read back as intended (%2).</source>
        <translation>Non salvato: il nuovo %1 non si rileggerebbe come previsto (%2).</translation>
    </message>
    <message>
        <source>Not saved: the original of %1 could not be kept (%2).</source>
        <translation>Non salvato: non è stato possibile conservare l’originale di %1 (%2).</translation>
    </message>
    <message>
        <source>(no game)</source>
        <translation>(nessun gioco)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>last saved %1</source>
        <translation>ultimo salvataggio %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2).</source>
        <translation>Non salvato: non è stato possibile scrivere %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Lorvane
Version %1</source>
        <translation>Lorvane
Versione %1</translation>
    </message>
    <message>
        <source>Read the Lorvane welcome page in your web browser</source>
        <translation>Apri la pagina di benvenuto di Lorvane nel browser</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
</context>
<context>
    <name>TUndoRun</name>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>There is nothing to undo: %1</source>
        <translation>Non c’è nulla da annullare: %1</translation>
    </message>
    <message>
        <source>%1: saved again %2; the kept copy is of %3</source>
        <translation>%1: salvato di nuovo il %2; la copia conservata è del %3</translation>
    </message>
    <message>
        <source>Files saved again since the clean: %1. Replace them with the copies the clean kept?</source>
        <translation>File salvati di nuovo dopo la pulizia: %1. Sostituirli con le copie conservate dalla pulizia?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not verified</source>
        <translation>%1: non verificato</translation>
    </message>
    <message>
        <source>Files put back: %1.</source>
        <translation>File rimessi a posto: %1.</translation>
    </message>
    <message>
        <source>Files saved again since the clean, kept: %1.</source>
        <translation>File salvati di nuovo dopo la pulizia, mantenuti: %1.</translation>
    </message>
    <message>
        <source>These could not be put back; the undo set keeps them:</source>
        <translation>Questi non sono stati rimessi a posto; l’insieme di annullamento li conserva:</translation>
    </message>
</context>
</TS>
