<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>The ignore list is left unchanged and is not used in this run.</source>
        <translation>La liste d’exclusion reste inchangée et n’est pas utilisée pendant cette session.</translation>
    </message>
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
        <source>1 file read.</source>
        <translation>1 fichier lu.</translation>
    </message>
    <message>
        <source>%1 files read.</source>
        <translation>%1 fichiers lus.</translation>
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
</context>
<context>
    <name>TFrameSettings</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Lorvane</source>
        <translation>À propos de Lorvane</translation>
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
        <source>Deleting your program data will remove your ignored cookie list.</source>
        <translation>L’effacement des données du programme supprimera votre liste d’exclusion.</translation>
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
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
</TS>
