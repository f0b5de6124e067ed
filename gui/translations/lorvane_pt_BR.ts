<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>The ignore list is left unchanged and is not used in this run.</source>
        <translation>A lista de ignorados não foi alterada e não será usada nesta sessão.</translation>
    </message>
    <message>
        <source>Lorvane cannot set up scheduler because of lack of privilege.</source>
        <translation>O Lorvane não pode agendar a limpeza automática por falta de permissão.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Lorvane %1 is now available. Visit the website to download your update.</source>
        <translation>O Lorvane %1 já está disponível. Acesse o site para baixar a atualização.</translation>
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
        <translation>Procurando os arquivos de %1…</translation>
    </message>
    <message>
        <source>The scan failed: %1</source>
        <translation>A verificação falhou: %1</translation>
    </message>
    <message>
        <source>No Flash cookie files were found for this domain.</source>
        <translation>Nenhum arquivo de cookie Flash foi encontrado para este domínio.</translation>
    </message>
    <message>
        <source>1 file read.</source>
        <translation>1 arquivo lido.</translation>
    </message>
    <message>
        <source>%1 files read.</source>
        <translation>%1 arquivos lidos.</translation>
    </message>
    <message>
        <source>Reading file %1 of %2…</source>
        <translation>Lendo o arquivo %1 de %2…</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read to the end (shown in red).</source>
        <translation>
            <numerusform>%n não pôde ser lido até o fim (em vermelho).</numerusform>
            <numerusform>%n não puderam ser lidos até o fim (em vermelho).</numerusform>
        </translation>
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
        <translation>Cookies Flash: nenhum</translation>
    </message>
    <message>
        <source>Domain: Not Found</source>
        <translation>Domínios: nenhum</translation>
    </message>
    <message>
        <source>Flash Cookies: Scanning</source>
        <translation>Cookies Flash: buscando</translation>
    </message>
    <message>
        <source>Domain: Scanning</source>
        <translation>Domínios: buscando</translation>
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
            <numerusform>Domínios: %n</numerusform>
            <numerusform>Domínios: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lorvane is currently trying to retrieve flash cookie data from your file system. Please try again later.</source>
        <translation>O Lorvane está lendo os dados de cookies Flash do seu sistema de arquivos. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Cannot clear program data because the configuration file for ignored cookie list is being used. Please try again later.</source>
        <translation>Não é possível limpar os dados do programa porque o arquivo da lista de ignorados está em uso. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieDetailedReport</name>
    <message>
        <source>Show contents</source>
        <translation>Mostrar conteúdo</translation>
    </message>
    <message>
        <source>Stores: %1</source>
        <translation>Locais: %1</translation>
    </message>
</context>
<context>
    <name>TFrameFlashCookieIgnoreList</name>
    <message>
        <source>Note: Select a cookie and click “unignore” to remove a flash cookie from the ignore list.</source>
        <translation>Obs.: selecione um cookie e clique em “Unignore” para tirá-lo da lista de ignorados.</translation>
    </message>
    <message>
        <source>These cookies will be deleted the next time you run Lorvane.</source>
        <translation>Esses cookies serão excluídos na próxima vez que você executar o Lorvane.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
</context>
<context>
    <name>TFrameGetHelp</name>
    <message>
        <source>Need help using Lorvane? Just visit our website for help with many common issues.</source>
        <translation>Precisa de ajuda com o Lorvane? Visite nosso site para ver respostas a muitas dúvidas comuns.</translation>
    </message>
    <message>
        <source>How to Use Lorvane?</source>
        <translation>Como usar o Lorvane?</translation>
    </message>
    <message>
        <source>Which cookies should I ignore?</source>
        <translation>Quais cookies ignorar?</translation>
    </message>
    <message>
        <source>How often should I clean cookies?</source>
        <translation>Com que frequência limpar?</translation>
    </message>
    <message>
        <source>What are Flash cookies?</source>
        <translation>O que são cookies Flash?</translation>
    </message>
    <message>
        <source>Visit Online Help</source>
        <translation>Ajuda on-line</translation>
    </message>
</context>
<context>
    <name>TFrameLearnMore</name>
    <message>
        <source>About Flash Cookies:</source>
        <translation>Sobre cookies Flash:</translation>
    </message>
    <message>
        <source>Flash Cookies are small bits of data saved by websites you visit. They can be used to store website settings and info (like Flash game scores), to track website behavior, and to target advertisments. These cookies can reveal what websites you have visited. Also known as PIE (persistent identification element) and LSO’s (local shared objects).</source>
        <translation>Cookies Flash são pequenos dados salvos pelos sites que você visita. Eles podem guardar configurações e informações (como placares de jogos em Flash), rastrear sua navegação e direcionar anúncios. Podem revelar quais sites você visitou. Também são chamados de PIE (persistent identification element) e LSO (local shared objects).</translation>
    </message>
    <message>
        <source>Legal:</source>
        <translation>Aviso legal:</translation>
    </message>
    <message>
        <source>our</source>
        <translation>o</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>. Use at your own risk.</source>
        <translation>. Use por sua conta e risco.</translation>
    </message>
    <message>
        <source>Software EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>More Products</source>
        <translation>Produtos</translation>
    </message>
</context>
<context>
    <name>TFrameSettings</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>About Lorvane</source>
        <translation>Sobre o Lorvane</translation>
    </message>
    <message>
        <source>Clear Program Data</source>
        <translation>Limpar dados</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Show Splash Screen</source>
        <translation>Tela de abertura</translation>
    </message>
    <message>
        <source>Clean Flash Cookies Automatically</source>
        <translation>Limpeza automática</translation>
    </message>
    <message>
        <source>  Daily</source>
        <translation>  Diária</translation>
    </message>
    <message>
        <source>  Weekly</source>
        <translation>  Semanal</translation>
    </message>
    <message>
        <source>  Monthly</source>
        <translation>  Mensal</translation>
    </message>
    <message>
        <source>Include other Flash players and browsers</source>
        <translation>Incluir outros players e navegadores</translation>
    </message>
    <message>
        <source>Include Flash Player&apos;s caches</source>
        <translation>Incluir os caches do Flash Player</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list.</source>
        <translation>Limpar os dados do programa removerá sua lista de ignorados.</translation>
    </message>
</context>
<context>
    <name>TFrameTarnwickIgnoreBase</name>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation>Nome do domínio:</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criado:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Acesso:</translation>
    </message>
    <message>
        <source>Note: You may want to ignore flash cookies for sites like banks, games, or trusted sites</source>
        <translation>Obs.: talvez você queira ignorar cookies Flash de bancos, jogos ou sites confiáveis</translation>
    </message>
    <message>
        <source>that you frequently use.</source>
        <translation>que você usa.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
    <message numerus="yes">
        <source>Cookies: %n</source>
        <translation>
            <numerusform>Cookies: %n</numerusform>
            <numerusform>Cookies: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <translation>lendo…</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>AMF%1 file</source>
        <translation>arquivo AMF%1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Não pode ser lido: %1</translation>
    </message>
    <message>
        <source>Malformed, %1</source>
        <translation>Malformado, %1</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Não lido: %1</translation>
    </message>
    <message>
        <source>Stopped at a limit, %1</source>
        <translation>Interrompido em um limite, %1</translation>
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
        <translation>Valor</translation>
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
Versão %1</translation>
    </message>
    <message>
        <source>Read the Lorvane welcome page in your web browser</source>
        <translation>Abrir a página de boas-vindas do Lorvane no navegador</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
</context>
</TS>
