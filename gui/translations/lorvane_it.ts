<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>The ignore list is left unchanged and is not used in this run.</source>
        <translation>L’elenco dei domini ignorati resta invariato e non viene usato in questa sessione.</translation>
    </message>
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
        <source>1 file read.</source>
        <translation>1 file letto.</translation>
    </message>
    <message>
        <source>%1 files read.</source>
        <translation>%1 file letti.</translation>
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
        <source>Deleting your program data will remove your ignored cookie list.</source>
        <translation>Cancellando i dati del programma verrà rimosso l’elenco dei domini ignorati.</translation>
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
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
</TS>
