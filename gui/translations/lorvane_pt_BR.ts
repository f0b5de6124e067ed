<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TBackupRestore</name>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Arquivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Back up Flash cookies</source>
        <translation>Fazer backup dos cookies Flash</translation>
    </message>
    <message>
        <source>Restore Flash cookies</source>
        <translation>Restaurar cookies Flash</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Nothing was backed up: %1</source>
        <translation>Nenhum backup foi feito: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of %1 backed up to %2.</source>
        <translation>
            <numerusform>Backup de %n arquivo de %1 feito em %2.</numerusform>
            <numerusform>Backup de %n arquivos de %1 feito em %2.</numerusform>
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
        <translation>Este backup não será restaurado: %1</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (novo)</translation>
    </message>
    <message>
        <source>%1 (a file is there)</source>
        <translation>%1 (já existe um arquivo)</translation>
    </message>
    <message>
        <source>%1 (a newer file is there)</source>
        <translation>%1 (já existe um arquivo mais recente)</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %n file(s) from %1?</source>
        <translation>
            <numerusform>Restaurar %n arquivo de %1?</numerusform>
            <numerusform>Restaurar %n arquivos de %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of this backup are there already. Replace them?</source>
        <translation>
            <numerusform>%n arquivo deste backup já existe. Substituí-lo?</numerusform>
            <numerusform>%n arquivos deste backup já existem. Substituí-los?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them too?</source>
        <translation>
            <numerusform>%n arquivo existente é mais recente que o do backup. Substituí-lo também?</numerusform>
            <numerusform>%n arquivos existentes são mais recentes que os do backup. Substituí-los também?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) there are newer than the backup&apos;s. Replace them?</source>
        <translation>
            <numerusform>%n arquivo existente é mais recente que o do backup. Substituí-lo?</numerusform>
            <numerusform>%n arquivos existentes são mais recentes que os do backup. Substituí-los?</numerusform>
        </translation>
    </message>
    <message>
        <source>The restore stopped: %1</source>
        <translation>A restauração foi interrompida: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were restored before it stopped.</source>
        <translation>
            <numerusform>%n arquivo foi restaurado antes da interrupção.</numerusform>
            <numerusform>%n arquivos foram restaurados antes da interrupção.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) restored.</source>
        <translation>
            <numerusform>%n arquivo restaurado.</numerusform>
            <numerusform>%n arquivos restaurados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) kept as they were.</source>
        <translation>
            <numerusform>%n arquivo mantido como estava.</numerusform>
            <numerusform>%n arquivos mantidos como estavam.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 já existe. Substituir?</translation>
    </message>
</context>
<context>
    <name>TCleanSummaryText</name>
    <message>
        <source>Cookies deleted: %1. Domains deleted: %2. Space freed: %3. Domains kept: %4. Files not deleted: %5.</source>
        <translation>Cookies excluídos: %1. Domínios excluídos: %2. Espaço liberado: %3. Domínios mantidos: %4. Arquivos não excluídos: %5.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Excluídos: %n</numerusform>
            <numerusform>Excluídos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not deleted: %n</source>
        <translation>
            <numerusform>Não excluídos: %n</numerusform>
            <numerusform>Não excluídos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Space freed: %1</source>
        <translation>Liberado: %1</translation>
    </message>
    <message>
        <source>It can be undone until %1.</source>
        <translation>Pode ser desfeito até %1.</translation>
    </message>
</context>
<context>
    <name>TCopyToRuffle</name>
    <message>
        <source>Copy to Ruffle</source>
        <translation>Copiar para o Ruffle</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (skipped: %2 of the same game is newer)</source>
        <translation>%1 (ignorado: %2, do mesmo jogo, é mais recente)</translation>
    </message>
    <message>
        <source>%1 (not copied: %2)</source>
        <translation>%1 (não copiado: %2)</translation>
    </message>
    <message>
        <source>Nothing was copied: %1</source>
        <translation>Nada foi copiado: %1</translation>
    </message>
    <message>
        <source>%1 has no game saves to copy.</source>
        <translation>%1 não tem jogos salvos para copiar.</translation>
    </message>
    <message>
        <source>%1: Ruffle&apos;s save of %2, this one of %3</source>
        <translation>%1: o jogo salvo do Ruffle de %2, este de %3</translation>
    </message>
    <message>
        <source>%1 → %2 (Ruffle has a save there)</source>
        <translation>%1 → %2 (o Ruffle já tem um jogo salvo ali)</translation>
    </message>
    <message>
        <source>None of the saves of %1 can go to Ruffle:</source>
        <translation>Nenhum jogo salvo de %1 pode ir para o Ruffle:</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n save(s) of %1 to Ruffle? The saves stay where they are.</source>
        <translation>
            <numerusform>Copiar %n jogo salvo de %1 para o Ruffle? Os jogos salvos ficam onde estão.</numerusform>
            <numerusform>Copiar %n jogos salvos de %1 para o Ruffle? Os jogos salvos ficam onde estão.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied:</source>
        <translation>Não copiados:</translation>
    </message>
    <message numerus="yes">
        <source>Ruffle has %n of these save(s) already. Replace them?</source>
        <translation>
            <numerusform>O Ruffle já tem %n destes jogos salvos. Substituí-lo?</numerusform>
            <numerusform>O Ruffle já tem %n destes jogos salvos. Substituí-los?</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy stopped: %1</source>
        <translation>A cópia parou: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) were copied before it stopped.</source>
        <translation>
            <numerusform>%n jogo salvo foi copiado antes de parar.</numerusform>
            <numerusform>%n jogos salvos foram copiados antes de parar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) copied to %1.</source>
        <translation>
            <numerusform>%n jogo salvo copiado para %1.</numerusform>
            <numerusform>%n jogos salvos copiados para %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n save(s) of Ruffle&apos;s kept as they were.</source>
        <translation>
            <numerusform>%n jogo salvo do Ruffle mantido como estava.</numerusform>
            <numerusform>%n jogos salvos do Ruffle mantidos como estavam.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDomainListModel</name>
    <message>
        <source>%1 (ignored: its cookies are kept)</source>
        <translation>%1 (ignorado: seus cookies são mantidos)</translation>
    </message>
    <message>
        <source>%1, ignored</source>
        <translation>%1, ignorado</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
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
        <translation>somente leitura</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>not reached inside its store (a link, another file system or no access on the way)</source>
        <translation>não alcançado dentro do seu armazenamento (um link, outro sistema de arquivos ou sem acesso no caminho)</translation>
    </message>
    <message>
        <source>no cookie file of the domains in the stores scanned</source>
        <translation>nenhum arquivo de cookie dos domínios nos armazenamentos verificados</translation>
    </message>
    <message>
        <source>backup is not available in this build</source>
        <translation>o backup não está disponível nesta versão</translation>
    </message>
    <message>
        <source>a name a backup cannot carry</source>
        <translation>um nome que um backup não pode conter</translation>
    </message>
    <message>
        <source>not a regular file, or too large</source>
        <translation>não é um arquivo comum, ou é grande demais</translation>
    </message>
    <message>
        <source>the files are more than one backup holds (%1 MiB, %2 files)</source>
        <translation>os arquivos são mais do que um backup comporta (%1 MiB, %2 arquivos)</translation>
    </message>
    <message>
        <source>the archive would be larger than a restore reads</source>
        <translation>o arquivo compactado seria maior do que uma restauração lê</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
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
    <message>
        <source>Lorvane</source>
        <translation>Lorvane</translation>
    </message>
    <message>
        <source>Lorvane, the Flash cookie cleaner</source>
        <translation>Lorvane, o limpador de cookies Flash</translation>
    </message>
    <message>
        <source>Nothing can be deleted or ignored until the file is repaired or removed (Clear Program Data removes it).</source>
        <translation>Nada pode ser excluído nem ignorado até que o arquivo seja reparado ou removido (“Limpar dados” o remove).</translation>
    </message>
    <message>
        <source>Lorvane cleaned Flash cookies</source>
        <translation>O Lorvane limpou os cookies Flash</translation>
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
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) read.</source>
        <translation>
            <numerusform>%n arquivo lido.</numerusform>
            <numerusform>%n arquivos lidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormUndoSets</name>
    <message>
        <source>Undo a clean</source>
        <translation>Desfazer uma limpeza</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Can be undone until</source>
        <translation>Pode ser desfeito até</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danificado</translation>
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
    <message>
        <source>The scan failed: %1</source>
        <translation>A verificação falhou: %1</translation>
    </message>
    <message>
        <source>The deletion failed: %1</source>
        <translation>A exclusão falhou: %1</translation>
    </message>
    <message>
        <source>A scan or a deletion is running. Back up or restore when it has finished.</source>
        <translation>Uma verificação ou exclusão está em andamento. Faça o backup ou a restauração quando ela terminar.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be deleted:</source>
        <translation>
            <numerusform>Não foi possível excluir %n arquivo:</numerusform>
            <numerusform>Não foi possível excluir %n arquivos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stopped: only what the scan had found is shown.</source>
        <translation>Interrompido: só é mostrado o que a busca já havia encontrado.</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Interrompido: %1</translation>
    </message>
    <message numerus="yes">
        <source>Deleted: %n</source>
        <translation>
            <numerusform>Excluídos: %n</numerusform>
            <numerusform>Excluídos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Domain: Deleting</source>
        <translation>Domínios: excluindo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>The undo sets could not all be removed: %1</source>
        <translation>Não foi possível remover todos os conjuntos para desfazer: %1</translation>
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
    <message>
        <source>Back up…</source>
        <translation>Backup…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Copy to Ruffle…</source>
        <translation>Levar ao Ruffle…</translation>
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
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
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
        <source>Tell me after an automatic clean</source>
        <translation>Avisar após a limpeza automática</translation>
    </message>
    <message>
        <source>Automatic cleaning is on, but its log-on entry is missing, so nothing cleans at log-on. Tick &quot;Clean Flash Cookies Automatically&quot; to set it again.</source>
        <translation>A limpeza automática está ativada, mas sua entrada de logon está faltando, então nada é limpo no logon. Marque “Limpeza automática” para criá-la novamente.</translation>
    </message>
    <message>
        <source>Undo a Clean</source>
        <translation>Desfazer uma limpeza</translation>
    </message>
    <message>
        <source>Keep what a clean deletes for 7 days (Undo)</source>
        <translation>Guardar por 7 dias o que uma limpeza apaga (Desfazer)</translation>
    </message>
    <message>
        <source>Deleting your program data will remove your ignored cookie list and every undo set: what the cleans of the last 7 days kept can no longer be undone.</source>
        <translation>Apagar os dados do programa removerá sua lista de cookies ignorados e todos os conjuntos para desfazer: as limpezas dos últimos 7 dias não poderão mais ser desfeitas.</translation>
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
    <message>
        <source>Domains</source>
        <translation>Domínios</translation>
    </message>
</context>
<context>
    <name>TImageButton</name>
    <message>
        <source>Cookie Cleaner</source>
        <translation>Limpador de cookies</translation>
    </message>
    <message>
        <source>Shows the page that scans and deletes Flash cookies</source>
        <translation>Mostra a página que procura e exclui cookies Flash</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Shows the settings</source>
        <translation>Mostra as configurações</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Shows where to get help</source>
        <translation>Mostra onde obter ajuda</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Shows what Lorvane is, with its licence</source>
        <translation>Mostra o que é o Lorvane e sua licença</translation>
    </message>
    <message>
        <source>Flash Cookies</source>
        <translation>Cookies Flash</translation>
    </message>
    <message>
        <source>Shows the Flash cookies found, by domain</source>
        <translation>Mostra os cookies Flash encontrados, por domínio</translation>
    </message>
    <message>
        <source>Ignored Cookies</source>
        <translation>Cookies ignorados</translation>
    </message>
    <message>
        <source>Shows the domains whose cookies are kept</source>
        <translation>Mostra os domínios cujos cookies são mantidos</translation>
    </message>
    <message>
        <source>Scan Cookies</source>
        <translation>Verificar cookies</translation>
    </message>
    <message>
        <source>Looks for Flash cookies again (F5)</source>
        <translation>Procura cookies Flash novamente (F5)</translation>
    </message>
    <message>
        <source>View Cookies</source>
        <translation>Ver cookies</translation>
    </message>
    <message>
        <source>Opens the folders of the selected domain&apos;s cookies</source>
        <translation>Abre as pastas dos cookies do domínio selecionado</translation>
    </message>
    <message>
        <source>Delete Cookies</source>
        <translation>Excluir cookies</translation>
    </message>
    <message>
        <source>Deletes every Flash cookie of a domain not ignored</source>
        <translation>Exclui todos os cookies Flash dos domínios não ignorados</translation>
    </message>
    <message>
        <source>Ignore Cookie</source>
        <translation>Ignorar cookie</translation>
    </message>
    <message>
        <source>Keeps the selected domain&apos;s cookies</source>
        <translation>Mantém os cookies do domínio selecionado</translation>
    </message>
    <message>
        <source>Unignore Cookie</source>
        <translation>Não ignorar</translation>
    </message>
    <message>
        <source>Takes the selected domain off the ignore list</source>
        <translation>Tira o domínio selecionado da lista de ignorados</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Puts every setting back to its default</source>
        <translation>Volta todas as configurações ao padrão</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda on-line</translation>
    </message>
    <message>
        <source>Opens the help pages on the web site</source>
        <translation>Abre as páginas de ajuda no site</translation>
    </message>
    <message>
        <source>Opens the product web site</source>
        <translation>Abre o site do produto</translation>
    </message>
    <message>
        <source>Closes the start screen</source>
        <translation>Fecha a tela de abertura</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>Open Lorvane</source>
        <translation>Abrir o Lorvane</translation>
    </message>
    <message>
        <source>Flash cookie cleaner</source>
        <translation>Limpador de cookies Flash</translation>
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
Encontra e remove cookies Flash (os Local Shared Objects do Flash Player).

  (nenhum)   a janela, depois da tela de abertura se a configuração pedir
  a          a limpeza ao fazer logon: limpa sem janela quando chega a hora
  e          aplica a limpeza automática e abre a página Configurações
  -h, --help mostra este texto
  --version  mostra a versão

Qualquer outro argumento abre a janela sem tela de abertura e sem verificar atualizações.
O programa de linha de comando é o lorvane-cli (lorvane-cli --help).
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
    <message>
        <source>Saved %1; the original is kept in %2.</source>
        <translation>%1 salvo; o original está guardado em %2.</translation>
    </message>
    <message>
        <source>Not saved: %1 was not read in full (%2); only a file read in full is changed.</source>
        <translation>Não salvo: %1 não foi lido por inteiro (%2); só um arquivo lido por inteiro é alterado.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds an object of class &quot;%2&quot; that writes itself and is not known; only a file read in full is changed.</source>
        <translation>Não salvo: %1 contém um objeto da classe “%2” que se grava sozinho e não é conhecido; só um arquivo lido por inteiro é alterado.</translation>
    </message>
    <message>
        <source>Not saved: %1 holds references to objects that are not in it; only a file read in full is changed.</source>
        <translation>Não salvo: %1 contém referências a objetos que não estão nele; só um arquivo lido por inteiro é alterado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a value of type %2: changing a value&apos;s type is not supported.</source>
        <translation>“%1” não é um valor do tipo %2: mudar o tipo de um valor não é suportado.</translation>
    </message>
    <message>
        <source>%1 is beyond what this value holds (%2): changing a value&apos;s type is not supported.</source>
        <translation>%1 excede o que este valor comporta (%2): mudar o tipo de um valor não é suportado.</translation>
    </message>
    <message>
        <source>The text is longer than this value holds (%1 bytes): changing a value&apos;s type is not supported.</source>
        <translation>O texto é mais longo do que este valor comporta (%1 bytes): mudar o tipo de um valor não é suportado.</translation>
    </message>
    <message>
        <source>Not saved: %1 changed since it was read; open this window again.</source>
        <translation>Não salvo: %1 mudou desde que foi lido; abra esta janela de novo.</translation>
    </message>
    <message>
        <source>Not saved: the new %1 would not read back as intended (%2).</source>
        <translation>Não salvo: o novo %1 não seria lido de volta como pretendido (%2).</translation>
    </message>
    <message>
        <source>Not saved: the original of %1 could not be kept (%2).</source>
        <translation>Não salvo: não foi possível guardar o original de %1 (%2).</translation>
    </message>
    <message>
        <source>(no game)</source>
        <translation>(sem jogo)</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>last saved %1</source>
        <translation>salvo pela última vez em %1</translation>
    </message>
    <message>
        <source>Not saved: %1 could not be written (%2).</source>
        <translation>Não salvo: não foi possível gravar %1 (%2).</translation>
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
<context>
    <name>TUndoRun</name>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>There is nothing to undo: %1</source>
        <translation>Não há nada a desfazer: %1</translation>
    </message>
    <message>
        <source>%1: saved again %2; the kept copy is of %3</source>
        <translation>%1: salvo de novo em %2; a cópia guardada é de %3</translation>
    </message>
    <message>
        <source>Files saved again since the clean: %1. Replace them with the copies the clean kept?</source>
        <translation>Arquivos salvos de novo desde a limpeza: %1. Substituí-los pelas cópias que a limpeza guardou?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not verified</source>
        <translation>%1: não verificado</translation>
    </message>
    <message>
        <source>Files put back: %1.</source>
        <translation>Arquivos devolvidos: %1.</translation>
    </message>
    <message>
        <source>Files saved again since the clean, kept: %1.</source>
        <translation>Arquivos salvos de novo desde a limpeza, mantidos: %1.</translation>
    </message>
    <message>
        <source>These could not be put back; the undo set keeps them:</source>
        <translation>Estes não puderam ser devolvidos; o conjunto para desfazer os mantém:</translation>
    </message>
</context>
</TS>
