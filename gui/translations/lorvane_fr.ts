<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Archives ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Back up Flash cookies</source>
        <translation>Sauvegarder les cookies Flash</translation>
    </message>
    <message>
        <source>Restore Flash cookies</source>
        <translation>Restaurer des cookies Flash</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Rien n’a été sauvegardé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>%n fichier de %1 sauvegardé dans %2.</numerusform>
            <numerusform>%n fichiers de %1 sauvegardés dans %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out %1: %2</source>
        <translation>%1 non sauvegardé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>This backup is not restored: %1</source>
        <translation>Cette sauvegarde n’est pas restaurée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nouveau)</translation>
    </message>
    <message>
        <source>%1 (a file is there)</source>
        <translation>%1 (un fichier existe déjà)</translation>
    </message>
    <message>
        <source>%1 (a newer file is there)</source>
        <translation>%1 (un fichier plus récent existe)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>Restaurer %n fichier depuis %1&#xa0;?</numerusform>
            <numerusform>Restaurer %n fichiers depuis %1&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>%n fichier de cette sauvegarde existe déjà. Le remplacer&#xa0;?</numerusform>
            <numerusform>%n fichiers de cette sauvegarde existent déjà. Les remplacer&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>%n fichier existant est plus récent que celui de la sauvegarde. Le remplacer aussi&#xa0;?</numerusform>
            <numerusform>%n fichiers existants sont plus récents que ceux de la sauvegarde. Les remplacer aussi&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>%n fichier existant est plus récent que celui de la sauvegarde. Le remplacer&#xa0;?</numerusform>
            <numerusform>%n fichiers existants sont plus récents que ceux de la sauvegarde. Les remplacer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped: %1</source>
        <translation>La restauration s’est arrêtée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>%n fichier avait été restauré avant l’arrêt.</numerusform>
            <numerusform>%n fichiers avaient été restaurés avant l’arrêt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>%n fichier restauré.</numerusform>
            <numerusform>%n fichiers restaurés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>%n fichier laissé tel quel.</numerusform>
            <numerusform>%n fichiers laissés tels quels.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message>
        <source>Cookies deleted: %1. Domains deleted: %2. Space freed: %3. Domains kept: %4. Files not deleted: %5.</source>
        <translation>Cookies supprimés&#xa0;: %1. Domaines supprimés&#xa0;: %2. Espace libéré&#xa0;: %3. Domaines conservés&#xa0;: %4. Fichiers non supprimés&#xa0;: %5.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Supprimés&#xa0;: %n</numerusform>
            <numerusform>Supprimés&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>Non supprimés&#xa0;: %n</numerusform>
            <numerusform>Non supprimés&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Space freed: %1</source>
        <translation>Libéré&#xa0;: %1</translation>
    </message>
    <message>
        <source>It can be undone until %1.</source>
        <translation>Annulation possible jusqu’au %1.</translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message>
        <source>Copy to Ruffle</source>
        <translation>Copier vers Ruffle</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (skipped: %2 of the same game is newer)</source>
        <translation>%1 (ignorée : %2, du même jeu, est plus récente)</translation>
    </message>
    <message>
        <source>%1 (not copied: %2)</source>
        <translation>%1 (non copiée : %2)</translation>
    </message>
    <message>
        <source>Nothing was copied: %1</source>
        <translation>Rien n’a été copié : %1</translation>
    </message>
    <message>
        <source>%1 has no game saves to copy.</source>
        <translation>%1 n’a aucune sauvegarde de jeu à copier.</translation>
    </message>
    <message>
        <source>%1: Ruffle&apos;s save of %2, this one of %3</source>
        <translation>%1 : sauvegarde de Ruffle du %2, celle-ci du %3</translation>
    </message>
    <message>
        <source>%1 → %2 (Ruffle has a save there)</source>
        <translation>%1 → %2 (Ruffle y a déjà une sauvegarde)</translation>
    </message>
    <message>
        <source>None of the saves of %1 can go to Ruffle:</source>
        <translation>Aucune sauvegarde de %1 ne peut aller dans Ruffle :</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>Copier %n sauvegarde de %1 vers Ruffle ? Les sauvegardes restent où elles sont.</numerusform>
            <numerusform>Copier %n sauvegardes de %1 vers Ruffle ? Les sauvegardes restent où elles sont.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Non copiées :</translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>Ruffle a déjà %n de ces sauvegardes. La remplacer ?</numerusform>
            <numerusform>Ruffle a déjà %n de ces sauvegardes. Les remplacer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy stopped: %1</source>
        <translation>La copie s’est arrêtée : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>%n sauvegarde a été copiée avant l’arrêt.</numerusform>
            <numerusform>%n sauvegardes ont été copiées avant l’arrêt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>%n sauvegarde copiée vers %1.</numerusform>
            <numerusform>%n sauvegardes copiées vers %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>%n sauvegarde de Ruffle laissée telle quelle.</numerusform>
            <numerusform>%n sauvegardes de Ruffle laissées telles quelles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDomainListModel</name>
    <message>
        <source>%1 (ignored: its cookies are kept)</source>
        <translation>%1 (ignoré&#xa0;: ses cookies sont conservés)</translation>
    </message>
    <message>
        <source>%1, ignored</source>
        <translation>%1, ignoré</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>TFailureText</name>
    <message>
        <source>read-only</source>
        <translation>en lecture seule</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>not reached inside its store (a link, another file system or no access on the way)</source>
        <translation>non atteint dans son magasin (un lien, un autre système de fichiers ou aucun accès en chemin)</translation>
    </message>
    <message>
        <source>no cookie file of the domains in the stores scanned</source>
        <translation>aucun fichier cookie des domaines dans les magasins analysés</translation>
    </message>
    <message>
        <source>backup is not available in this build</source>
        <translation>la sauvegarde n’est pas disponible dans cette version</translation>
    </message>
    <message>
        <source>a name a backup cannot carry</source>
        <translation>un nom qu’une sauvegarde ne peut pas porter</translation>
    </message>
    <message>
        <source>not a regular file, or too large</source>
        <translation>pas un fichier ordinaire, ou trop volumineux</translation>
    </message>
    <message>
        <source>the files are more than one backup holds (%1 MiB, %2 files)</source>
        <translation>les fichiers dépassent ce que contient une sauvegarde (%1 Mio, %2 fichiers)</translation>
    </message>
    <message>
        <source>the archive would be larger than a restore reads</source>
        <translation>l’archive serait plus grande que ce que lit une restauration</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Lorvane cannot set up scheduler because of lack of privilege.</source>
        <translation>Lorvane ne peut pas programmer le nettoyage automatique faute de droits suffisants.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Lorvane %1 is now available. Visit the website to download your update.</source>
        <translation>Lorvane %1 est disponible. Rendez-vous sur le site web pour télécharger la mise à jour.</translation>
    </message>
    <message>
        <source>Lorvane</source>
        <translation>Lorvane</translation>
    </message>
    <message>
        <source>Lorvane, the Flash cookie cleaner</source>
        <translation>Lorvane, le nettoyeur de cookies Flash</translation>
    </message>
    <message>
        <source>Nothing can be deleted or ignored until the file is repaired or removed (Clear Program Data removes it).</source>
        <translation>Rien ne peut être supprimé ni ignoré tant que le fichier n’est pas réparé ou supprimé («&#xa0;Vider les données&#xa0;» le supprime).</translation>
    </message>
    <message>
        <source>Lorvane cleaned Flash cookies</source>
        <translation>Lorvane a nettoyé les cookies Flash</translation>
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
        <translation>Recherche des fichiers de %1…</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>L’analyse a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>No Flash cookie files were found for this domain.</source>
        <translation>Aucun fichier de cookie Flash n’a été trouvé pour ce domaine.</translation>
    </message>
    <message>
        <source>Reading file %1 of %2…</source>
        <translation>Lecture du fichier %1 sur %2…</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>%n n’a pas pu être lu jusqu’au bout (en rouge).</numerusform>
            <numerusform>%n n’ont pas pu être lus jusqu’au bout (en rouge).</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>%n fichier lu.</numerusform>
            <numerusform>%n fichiers lus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormUndoSets</name>
    <message>
        <source>Undo a clean</source>
        <translation>Annuler un nettoyage</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Can be undone until</source>
        <translation>Annulable jusqu’au</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
</context>
<context>
    <name>TFrameCookieCleaner</name>
    <message>
        <source>Result:</source>
        <translation>Bilan&#xa0;:</translation>
    </message>
    <message>
        <source>Flash Cookies: Not Found</source>
        <translation>Cookies Flash&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Domain: Not Found</source>
        <translation>Domaines&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Flash Cookies: Scanning</source>
        <translation>Cookies Flash&#xa0;: analyse…</translation>
    </message>
    <message>
        <source>Domain: Scanning</source>
        <translation>Domaines&#xa0;: analyse…</translation>
    </message>
    <message numerus="yes">
        <source>Flash Cookies: %n</source>
        <translation>
            <numerusform>Cookies Flash&#xa0;: %n</numerusform>
            <numerusform>Cookies Flash&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Domain: %n</source>
        <translation>
            <numerusform>Domaines&#xa0;: %n</numerusform>
            <numerusform>Domaines&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lorvane is currently trying to retrieve flash cookie data from your file system. Please try again later.</source>
        <translation>Lorvane est en train de lire les données des cookies Flash sur votre disque. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Cannot clear program data because the configuration file for ignored cookie list is being used. Please try again later.</source>
        <translation>Impossible d’effacer les données du programme, car le fichier de la liste d’exclusion est en cours d’utilisation. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>L’analyse a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The deletion failed: %1</source>
        <translation>La suppression a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>A scan or a deletion is running. Back up or restore when it has finished.</source>
        <translation>Une analyse ou une suppression est en cours. Sauvegardez ou restaurez lorsqu’elle sera terminée.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être supprimé&#xa0;:</numerusform>
            <numerusform>%n fichiers n’ont pas pu être supprimés&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stopped: only what the scan had found is shown.</source>
        <translation>Arrêté : seul ce que la recherche avait trouvé est affiché.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Arrêté : %1</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Supprimés&#xa0;: %n</numerusform>
            <numerusform>Supprimés&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domain: Deleting</source>
        <translation>Domaines&#xa0;: suppression…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The undo sets could not all be removed: %1</source>
        <translation>Les jeux d’annulation n’ont pas tous pu être supprimés : %1</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieDetailedReport</name>
    <message>
        <source>Show contents</source>
        <translation>Afficher le contenu</translation>
    </message>
    <message>
        <source>Stores: %1</source>
        <translation>Emplacements&#xa0;: %1</translation>
    </message>
    <message>
        <source>Back up…</source>
        <translation>Sauvegarder…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Copy to Ruffle…</source>
        <translation>Copier vers Ruffle…</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieIgnoreList</name>
    <message>
        <source>Note: Select a cookie and click “unignore” to remove a flash cookie from the ignore list.</source>
        <translation>Remarque&#xa0;: sélectionnez un cookie et cliquez sur «&#xa0;Unignore&#xa0;» pour le retirer de la liste.</translation>
    </message>
    <message>
        <source>These cookies will be deleted the next time you run Lorvane.</source>
        <translation>Ces cookies seront supprimés au prochain lancement de Lorvane.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
</context>
<context>
    <name>TFrameGetHelp</name>
    <message>
        <source>Need help using Lorvane? Just visit our website for help with many common issues.</source>
        <translation>Besoin d’aide avec Lorvane&#xa0;? Notre site web répond aux questions les plus fréquentes.</translation>
    </message>
    <message>
        <source>How to Use Lorvane?</source>
        <translation>Comment utiliser Lorvane&#xa0;?</translation>
    </message>
    <message>
        <source>Which cookies should I ignore?</source>
        <translation>Quels cookies ignorer&#xa0;?</translation>
    </message>
    <message>
        <source>How often should I clean cookies?</source>
        <translation>Quand nettoyer les cookies&#xa0;?</translation>
    </message>
    <message>
        <source>What are Flash cookies?</source>
        <translation>Qu’est-ce qu’un cookie Flash&#xa0;?</translation>
    </message>
    <message>
        <source>Visit Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
</context>
<context>
    <name>TFrameLearnMore</name>
    <message>
        <source>About Flash Cookies:</source>
        <translation>Les cookies Flash&#xa0;:</translation>
    </message>
    <message>
        <source>Flash Cookies are small bits of data saved by websites you visit. They can be used to store website settings and info (like Flash game scores), to track website behavior, and to target advertisments. These cookies can reveal what websites you have visited. Also known as PIE (persistent identification element) and LSO’s (local shared objects).</source>
        <translation>Les cookies Flash sont de petites données enregistrées par les sites que vous visitez. Ils servent à conserver des réglages et des informations (comme les scores de jeux Flash), à suivre votre navigation et à cibler la publicité. Ils peuvent révéler les sites que vous avez visités. On les appelle aussi PIE (persistent identification element) et LSO (local shared objects).</translation>
    </message>
    <message>
        <source>Legal:</source>
        <translation>Mentions légales&#xa0;:</translation>
    </message>
    <message>
        <source>our</source>
        <translation>le</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>. Use at your own risk.</source>
        <translation>. Utilisation à vos risques.</translation>
    </message>
    <message>
        <source>Software EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>More Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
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
        <translation>Informations sur Lorvane</translation>
    </message>
    <message>
        <source>Clear Program Data</source>
        <translation>Vider les données</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Écran d’accueil</translation>
    </message>
    <message>
        <source>Clean Flash Cookies Automatically</source>
        <translation>Nettoyage automatique</translation>
    </message>
    <message>
        <source>  Daily</source>
        <translation>  Par jour</translation>
    </message>
    <message>
        <source>  Weekly</source>
        <translation>  Par semaine</translation>
    </message>
    <message>
        <source>  Monthly</source>
        <translation>  Par mois</translation>
    </message>
    <message>
        <source>Include other Flash players and browsers</source>
        <translation>Inclure les autres lecteurs et navigateurs</translation>
    </message>
    <message>
        <source>Include Flash Player&apos;s caches</source>
        <translation>Inclure les caches de Flash Player</translation>
    </message>
    <message>
        <source>Tell me after an automatic clean</source>
        <translation>M’avertir après un nettoyage automatique</translation>
    </message>
    <message>
        <source>Automatic cleaning is on, but its log-on entry is missing, so nothing cleans at log-on. Tick &quot;Clean Flash Cookies Automatically&quot; to set it again.</source>
        <translation>Le nettoyage automatique est activé, mais son entrée d’ouverture de session manque&#xa0;: rien n’est nettoyé à l’ouverture de session. Cochez «&#xa0;Nettoyage automatique&#xa0;» pour la recréer.</translation>
    </message>
    <message>
        <source>Undo a Clean</source>
        <translation>Annuler un nettoyage</translation>
    </message>
    <message>
        <source>Keep what a clean deletes for 7 days (Undo)</source>
        <translation>Garder 7 jours ce qu’un nettoyage supprime (Annuler)</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list and every undo set: what the cleans of the last 7 days kept can no longer be undone.</source>
        <translation>La suppression des données du programme supprimera votre liste de cookies ignorés et tous les jeux d’annulation : les nettoyages des 7 derniers jours ne pourront plus être annulés.</translation>
    </message>
</context>
<context>
    <name>TFrameTarnwickIgnoreBase</name>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nom de domaine&#xa0;:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé&#xa0;:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Accès&#xa0;:</translation>
    </message>
    <message>
        <source>Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites</source>
        <translation>Remarque&#xa0;: vous pouvez ignorer les cookies Flash des banques, des jeux ou des</translation>
    </message>
    <message>
        <source>that you frequently use.</source>
        <translation>sites de confiance.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message numerus="yes">
        <source>Cookies: %n</source>
        <translation>
            <numerusform>Cookies&#xa0;: %n</numerusform>
            <numerusform>Cookies&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domains</source>
        <translation>Domaines</translation>
    </message>
</context>
<context>
    <name>TImageButton</name>
    <message>
        <source>Cookie Cleaner</source>
        <translation>Nettoyeur de cookies</translation>
    </message>
    <message>
        <source>Shows the page that scans and deletes Flash cookies</source>
        <translation>Affiche la page qui recherche et supprime les cookies Flash</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Shows the settings</source>
        <translation>Affiche les paramètres</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Shows where to get help</source>
        <translation>Indique où obtenir de l’aide</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Shows what Lorvane is, with its licence</source>
        <translation>Présente Lorvane et sa licence</translation>
    </message>
    <message>
        <source>Flash Cookies</source>
        <translation>Cookies Flash</translation>
    </message>
    <message>
        <source>Shows the Flash cookies found, by domain</source>
        <translation>Affiche les cookies Flash trouvés, par domaine</translation>
    </message>
    <message>
        <source>Ignored Cookies</source>
        <translation>Cookies ignorés</translation>
    </message>
    <message>
        <source>Shows the domains whose cookies are kept</source>
        <translation>Affiche les domaines dont les cookies sont conservés</translation>
    </message>
    <message>
        <source>Scan Cookies</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Looks for Flash cookies again (F5)</source>
        <translation>Recherche à nouveau les cookies Flash (F5)</translation>
    </message>
    <message>
        <source>View Cookies</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Opens the folders of the selected domain&apos;s cookies</source>
        <translation>Ouvre les dossiers des cookies du domaine sélectionné</translation>
    </message>
    <message>
        <source>Delete Cookies</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Deletes every Flash cookie of a domain not ignored</source>
        <translation>Supprime tous les cookies Flash des domaines non ignorés</translation>
    </message>
    <message>
        <source>Ignore Cookie</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Keeps the selected domain&apos;s cookies</source>
        <translation>Conserve les cookies du domaine sélectionné</translation>
    </message>
    <message>
        <source>Unignore Cookie</source>
        <translation>Ne plus ignorer</translation>
    </message>
    <message>
        <source>Takes the selected domain off the ignore list</source>
        <translation>Retire le domaine sélectionné de la liste d’exclusion</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Puts every setting back to its default</source>
        <translation>Rétablit tous les paramètres par défaut</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Opens the help pages on the web site</source>
        <translation>Ouvre les pages d’aide du site web</translation>
    </message>
    <message>
        <source>Opens the product web site</source>
        <translation>Ouvre le site web du produit</translation>
    </message>
    <message>
        <source>Closes the start screen</source>
        <translation>Ferme l’écran d’accueil</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Open Lorvane</source>
        <translation>Ouvrir Lorvane</translation>
    </message>
    <message>
        <source>Flash cookie cleaner</source>
        <translation>Nettoyeur de cookies Flash</translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Usage&#xa0;: lorvane [a | e]
Trouve et supprime les cookies Flash (les Local Shared Objects de Flash Player).

  (aucun)    la fenêtre, après l’écran d’accueil si le paramètre le demande
  a          le nettoyage à l’ouverture de session&#xa0;: nettoie sans fenêtre quand il est dû
  e          applique le nettoyage automatique et ouvre la page Paramètres
  -h, --help affiche ce texte
  --version  affiche la version

Tout autre argument ouvre la fenêtre sans écran d’accueil ni recherche de mise à jour.
Le programme en ligne de commande est lorvane-cli (lorvane-cli --help).
</translation>
    </message>
</context>
<context>
    <name>TSizeText</name>
    <message numerus="yes">
        <source>%1 byte(s)</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
</context>
<context>
    <name>TSolContentsModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>reading…</source>
        <translation>lecture…</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>AMF%1 file</source>
        <translation>fichier AMF%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Malformed, %1</source>
        <translation>Mal formé, %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Non lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped at a limit, %1</source>
        <translation>Arrêté à une limite, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Saved %1; the original is kept in %2.</source>
        <translation>%1 enregistré ; l’original est conservé dans %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was not read in full (%2); only a file read in full is changed.</source>
        <translation>Non enregistré : %1 n’a pas été lu en entier (%2) ; seul un fichier lu en entier est modifié.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds an object of class &quot;%2&quot; that writes itself and is not known; only a file read in full is changed.</source>
        <translation>Non enregistré : %1 contient un objet de la classe « %2 » qui s’écrit lui-même et n’est pas connu ; seul un fichier lu en entier est modifié.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds references to objects that are not in it; only a file read in full is changed.</source>
        <translation>Non enregistré : %1 contient des références à des objets qui n’y sont pas ; seul un fichier lu en entier est modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value of type %2: changing a value&apos;s type is not supported.</source>
        <translation>« %1 » n’est pas une valeur de type %2 : changer le type d’une valeur n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>%1 is beyond what this value holds (%2): changing a value&apos;s type is not supported.</source>
        <translation>%1 dépasse ce que cette valeur contient (%2) : changer le type d’une valeur n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>The text is longer than this value holds (%1 bytes): changing a value&apos;s type is not supported.</source>
        <translation>Le texte est plus long que ce que cette valeur contient (%1 octets) : changer le type d’une valeur n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>Not saved: %1 changed since it was read; open this window again.</source>
        <translation>Non enregistré : %1 a changé depuis sa lecture ; rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>Not saved: the new %1 would not read back as intended (%2).</source>
        <translation>Non enregistré : le nouveau %1 ne se relirait pas comme prévu (%2).</translation>
    </message>
    <message>
        <source>Not saved: the original of %1 could not be kept (%2).</source>
        <translation>Non enregistré : l’original de %1 n’a pas pu être conservé (%2).</translation>
    </message>
    <message>
        <source>(no game)</source>
        <translation>(aucun jeu)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>last saved %1</source>
        <translation>dernière sauvegarde le %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2).</source>
        <translation>Non enregistré : %1 n’a pas pu être écrit (%2).</translation>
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
        <translation>Ouvrir la page d’accueil de Lorvane dans votre navigateur</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrat de licence (CLUF)</translation>
    </message>
</context>
<context>
    <name>TUndoRun</name>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There is nothing to undo: %1</source>
        <translation>Il n’y a rien à annuler : %1</translation>
    </message>
    <message>
        <source>%1: saved again %2; the kept copy is of %3</source>
        <translation>%1 : enregistré de nouveau le %2 ; la copie gardée date du %3</translation>
    </message>
    <message>
        <source>Files saved again since the clean: %1. Replace them with the copies the clean kept?</source>
        <translation>Fichiers enregistrés de nouveau depuis le nettoyage : %1. Les remplacer par les copies que le nettoyage a gardées ?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: not verified</source>
        <translation>%1 : non vérifié</translation>
    </message>
    <message>
        <source>Files put back: %1.</source>
        <translation>Fichiers remis en place : %1.</translation>
    </message>
    <message>
        <source>Files saved again since the clean, kept: %1.</source>
        <translation>Fichiers enregistrés de nouveau depuis le nettoyage, conservés : %1.</translation>
    </message>
    <message>
        <source>These could not be put back; the undo set keeps them:</source>
        <translation>Ceux-ci n’ont pas pu être remis en place ; le jeu d’annulation les garde :</translation>
    </message>
</context>
</TS>
