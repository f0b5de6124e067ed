<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Back up Flash cookies</source>
        <translation>Copia de seguridad de las cookies Flash</translation>
    </message>
    <message>
        <source>Restore Flash cookies</source>
        <translation>Restaurar cookies Flash</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>No se ha guardado ninguna copia: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>Se ha guardado una copia de %n archivo de %1 en %2.</numerusform>
            <numerusform>Se ha guardado una copia de %n archivos de %1 en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>%1 omitido: %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>This backup is not restored: %1</source>
        <translation>Esta copia de seguridad no se restaura: %1</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nuevo)</translation>
    </message>
    <message>
        <source>%1 (a file is there)</source>
        <translation>%1 (ya existe un archivo)</translation>
    </message>
    <message>
        <source>%1 (a newer file is there)</source>
        <translation>%1 (ya existe un archivo más reciente)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>¿Restaurar %n archivo de %1?</numerusform>
            <numerusform>¿Restaurar %n archivos de %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>%n archivo de esta copia ya existe. ¿Reemplazarlo?</numerusform>
            <numerusform>%n archivos de esta copia ya existen. ¿Reemplazarlos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>%n archivo existente es más reciente que el de la copia. ¿Reemplazarlo también?</numerusform>
            <numerusform>%n archivos existentes son más recientes que los de la copia. ¿Reemplazarlos también?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>%n archivo existente es más reciente que el de la copia. ¿Reemplazarlo?</numerusform>
            <numerusform>%n archivos existentes son más recientes que los de la copia. ¿Reemplazarlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped: %1</source>
        <translation>La restauración se ha detenido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>Antes de detenerse se restauró %n archivo.</numerusform>
            <numerusform>Antes de detenerse se restauraron %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>%n archivo restaurado.</numerusform>
            <numerusform>%n archivos restaurados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>Se ha dejado %n archivo como estaba.</numerusform>
            <numerusform>Se han dejado %n archivos como estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message>
        <source>Cookies deleted: %1. Domains deleted: %2. Space freed: %3. Domains kept: %4. Files not deleted: %5.</source>
        <translation>Cookies eliminadas: %1. Dominios eliminados: %2. Espacio liberado: %3. Dominios conservados: %4. Archivos no eliminados: %5.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Eliminadas: %n</numerusform>
            <numerusform>Eliminadas: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>No eliminadas: %n</numerusform>
            <numerusform>No eliminadas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Space freed: %1</source>
        <translation>Liberado: %1</translation>
    </message>
    <message>
        <source>It can be undone until %1.</source>
        <translation>Se puede deshacer hasta el %1.</translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message>
        <source>Copy to Ruffle</source>
        <translation>Copiar a Ruffle</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (skipped: %2 of the same game is newer)</source>
        <translation>%1 (omitida: %2, del mismo juego, es más reciente)</translation>
    </message>
    <message>
        <source>%1 (not copied: %2)</source>
        <translation>%1 (no copiada: %2)</translation>
    </message>
    <message>
        <source>Nothing was copied: %1</source>
        <translation>No se copió nada: %1</translation>
    </message>
    <message>
        <source>%1 has no game saves to copy.</source>
        <translation>%1 no tiene partidas guardadas que copiar.</translation>
    </message>
    <message>
        <source>%1: Ruffle&apos;s save of %2, this one of %3</source>
        <translation>%1: la partida de Ruffle del %2, esta del %3</translation>
    </message>
    <message>
        <source>%1 → %2 (Ruffle has a save there)</source>
        <translation>%1 → %2 (Ruffle ya tiene una partida ahí)</translation>
    </message>
    <message>
        <source>None of the saves of %1 can go to Ruffle:</source>
        <translation>Ninguna partida de %1 puede ir a Ruffle:</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>¿Copiar %n partida de %1 a Ruffle? Las partidas se quedan donde están.</numerusform>
            <numerusform>¿Copiar %n partidas de %1 a Ruffle? Las partidas se quedan donde están.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>No copiadas:</translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>Ruffle ya tiene %n de estas partidas. ¿Reemplazarla?</numerusform>
            <numerusform>Ruffle ya tiene %n de estas partidas. ¿Reemplazarlas?</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy stopped: %1</source>
        <translation>La copia se detuvo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>Se copió %n partida antes de que se detuviera.</numerusform>
            <numerusform>Se copiaron %n partidas antes de que se detuviera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>%n partida copiada a %1.</numerusform>
            <numerusform>%n partidas copiadas a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>%n partida de Ruffle se dejó como estaba.</numerusform>
            <numerusform>%n partidas de Ruffle se dejaron como estaban.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDomainListModel</name>
    <message>
        <source>%1 (ignored: its cookies are kept)</source>
        <translation>%1 (ignorado: sus cookies se conservan)</translation>
    </message>
    <message>
        <source>%1, ignored</source>
        <translation>%1, ignorado</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>TFailureText</name>
    <message>
        <source>read-only</source>
        <translation>de solo lectura</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>not reached inside its store (a link, another file system or no access on the way)</source>
        <translation>no alcanzado dentro de su almacén (un enlace, otro sistema de archivos o sin acceso en el camino)</translation>
    </message>
    <message>
        <source>no cookie file of the domains in the stores scanned</source>
        <translation>ningún archivo de cookie de los dominios en los almacenes analizados</translation>
    </message>
    <message>
        <source>backup is not available in this build</source>
        <translation>la copia de seguridad no está disponible en esta compilación</translation>
    </message>
    <message>
        <source>a name a backup cannot carry</source>
        <translation>un nombre que una copia de seguridad no puede llevar</translation>
    </message>
    <message>
        <source>not a regular file, or too large</source>
        <translation>no es un archivo normal, o es demasiado grande</translation>
    </message>
    <message>
        <source>the files are more than one backup holds (%1 MiB, %2 files)</source>
        <translation>los archivos superan lo que cabe en una copia de seguridad (%1 MiB, %2 archivos)</translation>
    </message>
    <message>
        <source>the archive would be larger than a restore reads</source>
        <translation>el archivo comprimido sería mayor de lo que lee una restauración</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lorvane cannot set up scheduler because of lack of privilege.</source>
        <translation>Lorvane no puede programar la limpieza automática por falta de permisos.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Lorvane %1 is now available. Visit the website to download your update.</source>
        <translation>Ya está disponible Lorvane %1. Visite el sitio web para descargar la actualización.</translation>
    </message>
    <message>
        <source>Lorvane</source>
        <translation>Lorvane</translation>
    </message>
    <message>
        <source>Lorvane, the Flash cookie cleaner</source>
        <translation>Lorvane, el limpiador de cookies Flash</translation>
    </message>
    <message>
        <source>Nothing can be deleted or ignored until the file is repaired or removed (Clear Program Data removes it).</source>
        <translation>No se puede eliminar ni ignorar nada hasta que el archivo se repare o se quite («Borrar datos» lo quita).</translation>
    </message>
    <message>
        <source>Lorvane cleaned Flash cookies</source>
        <translation>Lorvane ha limpiado las cookies Flash</translation>
    </message>
</context>
<context>
    <name>TFormSolContents</name>
    <message>
        <source>Flash cookies of %1</source>
        <translation>Cookies Flash de %1</translation>
    </message>
    <message>
        <source>Looking for the files of %1…</source>
        <translation>Buscando los archivos de %1…</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>El análisis ha fallado: %1</translation>
    </message>
    <message>
        <source>No Flash cookie files were found for this domain.</source>
        <translation>No se encontraron archivos de cookies Flash para este dominio.</translation>
    </message>
    <message>
        <source>Reading file %1 of %2…</source>
        <translation>Leyendo el archivo %1 de %2…</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>%n no se pudo leer hasta el final (en rojo).</numerusform>
            <numerusform>%n no se pudieron leer hasta el final (en rojo).</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>%n archivo leído.</numerusform>
            <numerusform>%n archivos leídos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormUndoSets</name>
    <message>
        <source>Undo a clean</source>
        <translation>Deshacer una limpieza</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Can be undone until</source>
        <translation>Se puede deshacer hasta</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
</context>
<context>
    <name>TFrameCookieCleaner</name>
    <message>
        <source>Result:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Flash Cookies: Not Found</source>
        <translation>Cookies Flash: ninguna</translation>
    </message>
    <message>
        <source>Domain: Not Found</source>
        <translation>Dominios: ninguno</translation>
    </message>
    <message>
        <source>Flash Cookies: Scanning</source>
        <translation>Cookies Flash: buscando</translation>
    </message>
    <message>
        <source>Domain: Scanning</source>
        <translation>Dominios: buscando</translation>
    </message>
    <message numerus="yes">
        <source>Flash Cookies: %n</source>
        <translation>
            <numerusform>Cookies Flash: %n</numerusform>
            <numerusform>Cookies Flash: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Domain: %n</source>
        <translation>
            <numerusform>Dominios: %n</numerusform>
            <numerusform>Dominios: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lorvane is currently trying to retrieve flash cookie data from your file system. Please try again later.</source>
        <translation>Lorvane está leyendo los datos de las cookies Flash de su sistema de archivos. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Cannot clear program data because the configuration file for ignored cookie list is being used. Please try again later.</source>
        <translation>No se pueden borrar los datos del programa porque el archivo de la lista de ignorados está en uso. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>El análisis ha fallado: %1</translation>
    </message>
    <message>
        <source>The deletion failed: %1</source>
        <translation>La eliminación ha fallado: %1</translation>
    </message>
    <message>
        <source>A scan or a deletion is running. Back up or restore when it has finished.</source>
        <translation>Hay un análisis o una eliminación en curso. Haga la copia o la restauración cuando haya terminado.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>No se pudo eliminar %n archivo:</numerusform>
            <numerusform>No se pudieron eliminar %n archivos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stopped: only what the scan had found is shown.</source>
        <translation>Detenido: solo se muestra lo que la búsqueda había encontrado.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Eliminadas: %n</numerusform>
            <numerusform>Eliminadas: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domain: Deleting</source>
        <translation>Dominios: eliminando</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>The undo sets could not all be removed: %1</source>
        <translation>No se pudieron quitar todos los conjuntos para deshacer: %1</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieDetailedReport</name>
    <message>
        <source>Show contents</source>
        <translation>Mostrar contenido</translation>
    </message>
    <message>
        <source>Stores: %1</source>
        <translation>Ubicaciones: %1</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Guardar copia…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Copy to Ruffle…</source>
        <translation>Copiar a Ruffle…</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieIgnoreList</name>
    <message>
        <source>Note: Select a cookie and click “unignore” to remove a flash cookie from the ignore list.</source>
        <translation>Nota: seleccione una cookie y pulse «Unignore» para quitarla de la lista de ignorados.</translation>
    </message>
    <message>
        <source>These cookies will be deleted the next time you run Lorvane.</source>
        <translation>Estas cookies se eliminarán la próxima vez que ejecute Lorvane.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
</context>
<context>
    <name>TFrameGetHelp</name>
    <message>
        <source>Need help using Lorvane? Just visit our website for help with many common issues.</source>
        <translation>¿Necesita ayuda con Lorvane? Visite nuestro sitio web, donde encontrará respuesta a muchas dudas habituales.</translation>
    </message>
    <message>
        <source>How to Use Lorvane?</source>
        <translation>¿Cómo se usa Lorvane?</translation>
    </message>
    <message>
        <source>Which cookies should I ignore?</source>
        <translation>¿Qué cookies ignorar?</translation>
    </message>
    <message>
        <source>How often should I clean cookies?</source>
        <translation>¿Cada cuánto limpiar las cookies?</translation>
    </message>
    <message>
        <source>What are Flash cookies?</source>
        <translation>¿Qué son las cookies Flash?</translation>
    </message>
    <message>
        <source>Visit Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
</context>
<context>
    <name>TFrameLearnMore</name>
    <message>
        <source>About Flash Cookies:</source>
        <translation>Cookies Flash:</translation>
    </message>
    <message>
        <source>Flash Cookies are small bits of data saved by websites you visit. They can be used to store website settings and info (like Flash game scores), to track website behavior, and to target advertisments. These cookies can reveal what websites you have visited. Also known as PIE (persistent identification element) and LSO’s (local shared objects).</source>
        <translation>Las cookies Flash son pequeños datos que guardan los sitios web que visita. Sirven para almacenar ajustes e información (como puntuaciones de juegos Flash), rastrear la navegación y dirigir publicidad. Pueden revelar qué sitios ha visitado. También se conocen como PIE (persistent identification element) y LSO (local shared objects).</translation>
    </message>
    <message>
        <source>Legal:</source>
        <translation>Aviso legal:</translation>
    </message>
    <message>
        <source>our</source>
        <translation>el</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>. Use at your own risk.</source>
        <translation>. Uso bajo su responsabilidad.</translation>
    </message>
    <message>
        <source>Software EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>More Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
</context>
<context>
    <name>TFrameSettings</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About Lorvane</source>
        <translation>Acerca de Lorvane</translation>
    </message>
    <message>
        <source>Clear Program Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Pantalla de inicio</translation>
    </message>
    <message>
        <source>Clean Flash Cookies Automatically</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>  Daily</source>
        <translation>  Diaria</translation>
    </message>
    <message>
        <source>  Weekly</source>
        <translation>  Semanal</translation>
    </message>
    <message>
        <source>  Monthly</source>
        <translation>  Mensual</translation>
    </message>
    <message>
        <source>Include other Flash players and browsers</source>
        <translation>Incluir otros reproductores y navegadores</translation>
    </message>
    <message>
        <source>Include Flash Player&apos;s caches</source>
        <translation>Incluir las cachés de Flash Player</translation>
    </message>
    <message>
        <source>Tell me after an automatic clean</source>
        <translation>Avisarme tras la limpieza automática</translation>
    </message>
    <message>
        <source>Automatic cleaning is on, but its log-on entry is missing, so nothing cleans at log-on. Tick &quot;Clean Flash Cookies Automatically&quot; to set it again.</source>
        <translation>La limpieza automática está activada, pero falta su entrada de inicio de sesión, así que no se limpia nada al iniciar sesión. Marque «Limpieza automática» para volver a crearla.</translation>
    </message>
    <message>
        <source>Undo a Clean</source>
        <translation>Deshacer una limpieza</translation>
    </message>
    <message>
        <source>Keep what a clean deletes for 7 days (Undo)</source>
        <translation>Guardar lo que borra una limpieza durante 7 días (Deshacer)</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list and every undo set: what the cleans of the last 7 days kept can no longer be undone.</source>
        <translation>Al borrar los datos del programa se quitarán su lista de cookies ignoradas y todos los conjuntos para deshacer: lo que guardaron las limpiezas de los últimos 7 días ya no se podrá recuperar.</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nombre de dominio:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Acceso:</translation>
    </message>
    <message>
        <source>Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites</source>
        <translation>Nota: conviene ignorar las cookies Flash de bancos, juegos y sitios de confianza</translation>
    </message>
    <message>
        <source>that you frequently use.</source>
        <translation>que usa a menudo.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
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
        <translation>Dominios</translation>
    </message>
</context>
<context>
    <name>TImageButton</name>
    <message>
        <source>Cookie Cleaner</source>
        <translation>Limpiador de cookies</translation>
    </message>
    <message>
        <source>Shows the page that scans and deletes Flash cookies</source>
        <translation>Muestra la página que busca y elimina las cookies Flash</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Shows the settings</source>
        <translation>Muestra la configuración</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Shows where to get help</source>
        <translation>Muestra dónde obtener ayuda</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Shows what Lorvane is, with its licence</source>
        <translation>Muestra qué es Lorvane y su licencia</translation>
    </message>
    <message>
        <source>Flash Cookies</source>
        <translation>Cookies Flash</translation>
    </message>
    <message>
        <source>Shows the Flash cookies found, by domain</source>
        <translation>Muestra las cookies Flash encontradas, por dominio</translation>
    </message>
    <message>
        <source>Ignored Cookies</source>
        <translation>Cookies ignoradas</translation>
    </message>
    <message>
        <source>Shows the domains whose cookies are kept</source>
        <translation>Muestra los dominios cuyas cookies se conservan</translation>
    </message>
    <message>
        <source>Scan Cookies</source>
        <translation>Buscar cookies</translation>
    </message>
    <message>
        <source>Looks for Flash cookies again (F5)</source>
        <translation>Vuelve a buscar cookies Flash (F5)</translation>
    </message>
    <message>
        <source>View Cookies</source>
        <translation>Ver cookies</translation>
    </message>
    <message>
        <source>Opens the folders of the selected domain&apos;s cookies</source>
        <translation>Abre las carpetas de las cookies del dominio seleccionado</translation>
    </message>
    <message>
        <source>Delete Cookies</source>
        <translation>Eliminar cookies</translation>
    </message>
    <message>
        <source>Deletes every Flash cookie of a domain not ignored</source>
        <translation>Elimina todas las cookies Flash de los dominios no ignorados</translation>
    </message>
    <message>
        <source>Ignore Cookie</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Keeps the selected domain&apos;s cookies</source>
        <translation>Conserva las cookies del dominio seleccionado</translation>
    </message>
    <message>
        <source>Unignore Cookie</source>
        <translation>Dejar de ignorar</translation>
    </message>
    <message>
        <source>Takes the selected domain off the ignore list</source>
        <translation>Quita el dominio seleccionado de la lista de ignorados</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Puts every setting back to its default</source>
        <translation>Devuelve todos los ajustes a sus valores predeterminados</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Opens the help pages on the web site</source>
        <translation>Abre las páginas de ayuda del sitio web</translation>
    </message>
    <message>
        <source>Opens the product web site</source>
        <translation>Abre el sitio web del producto</translation>
    </message>
    <message>
        <source>Closes the start screen</source>
        <translation>Cierra la pantalla de inicio</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Open Lorvane</source>
        <translation>Abrir Lorvane</translation>
    </message>
    <message>
        <source>Flash cookie cleaner</source>
        <translation>Limpiador de cookies Flash</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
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
Busca y elimina las cookies Flash (los Local Shared Objects de Flash Player).

  (ninguno)  la ventana, tras la pantalla de inicio si así lo indica la configuración
  a          la limpieza al iniciar sesión: limpia sin ventana cuando toca
  e          aplica la limpieza automática y abre la página Configuración
  -h, --help muestra este texto
  --version  muestra la versión

Cualquier otro argumento abre la ventana sin pantalla de inicio ni búsqueda de actualizaciones.
El programa de línea de comandos es lorvane-cli (lorvane-cli --help).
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
        <translation>leyendo…</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>AMF%1 file</source>
        <translation>archivo AMF%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>Malformed, %1</source>
        <translation>Mal formado, %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>No leído: %1</translation>
    </message>
    <message>
        <source>Stopped at a limit, %1</source>
        <translation>Detenido en un límite, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Saved %1; the original is kept in %2.</source>
        <translation>%1 guardado; el original se conserva en %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was not read in full (%2); only a file read in full is changed.</source>
        <translation>No guardado: %1 no se leyó completo (%2); solo se modifica un archivo leído completo.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds an object of class &quot;%2&quot; that writes itself and is not known; only a file read in full is changed.</source>
        <translation>No guardado: %1 contiene un objeto de la clase «%2» que se escribe a sí mismo y no se conoce; solo se modifica un archivo leído completo.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds references to objects that are not in it; only a file read in full is changed.</source>
        <translation>No guardado: %1 contiene referencias a objetos que no están en él; solo se modifica un archivo leído completo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value of type %2: changing a value&apos;s type is not supported.</source>
        <translation>«%1» no es un valor de tipo %2: no se puede cambiar el tipo de un valor.</translation>
    </message>
    <message>
        <source>%1 is beyond what this value holds (%2): changing a value&apos;s type is not supported.</source>
        <translation>%1 supera lo que admite este valor (%2): no se puede cambiar el tipo de un valor.</translation>
    </message>
    <message>
        <source>The text is longer than this value holds (%1 bytes): changing a value&apos;s type is not supported.</source>
        <translation>El texto es más largo de lo que admite este valor (%1 bytes): no se puede cambiar el tipo de un valor.</translation>
    </message>
    <message>
        <source>Not saved: %1 changed since it was read; open this window again.</source>
        <translation>No guardado: %1 cambió desde que se leyó; vuelva a abrir esta ventana.</translation>
    </message>
    <message>
        <source>Not saved: the new %1 would not read back as intended (%2).</source>
        <translation>No guardado: el nuevo %1 no se leería como se pretende (%2).</translation>
    </message>
    <message>
        <source>Not saved: the original of %1 could not be kept (%2).</source>
        <translation>No guardado: no se pudo conservar el original de %1 (%2).</translation>
    </message>
    <message>
        <source>(no game)</source>
        <translation>(sin juego)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>last saved %1</source>
        <translation>guardado por última vez el %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2).</source>
        <translation>No guardado: no se pudo escribir %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Lorvane
Version %1</source>
        <translation>Lorvane
Versión %1</translation>
    </message>
    <message>
        <source>Read the Lorvane welcome page in your web browser</source>
        <translation>Abrir la página de bienvenida de Lorvane en el navegador</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
</context>
<context>
    <name>TUndoRun</name>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>There is nothing to undo: %1</source>
        <translation>No hay nada que deshacer: %1</translation>
    </message>
    <message>
        <source>%1: saved again %2; the kept copy is of %3</source>
        <translation>%1: guardado de nuevo el %2; la copia guardada es del %3</translation>
    </message>
    <message>
        <source>Files saved again since the clean: %1. Replace them with the copies the clean kept?</source>
        <translation>Archivos guardados de nuevo desde la limpieza: %1. ¿Reemplazarlos por las copias que guardó la limpieza?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not verified</source>
        <translation>%1: no verificado</translation>
    </message>
    <message>
        <source>Files put back: %1.</source>
        <translation>Archivos devueltos: %1.</translation>
    </message>
    <message>
        <source>Files saved again since the clean, kept: %1.</source>
        <translation>Archivos guardados de nuevo desde la limpieza, conservados: %1.</translation>
    </message>
    <message>
        <source>These could not be put back; the undo set keeps them:</source>
        <translation>Estos no se pudieron devolver; el conjunto para deshacer los conserva:</translation>
    </message>
</context>
</TS>
