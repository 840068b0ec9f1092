<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>Informe o site do Baidu para este site (Ferramentas, Contas…)</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>o token do Baidu foi sem criptografia (http), como o Baidu documenta</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>token do Baidu</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu: não está no site</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu: endereço inválido</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Enviando as páginas</translation>
    </message>
</context>
<context>
    <name>BaiduAccountPage</name>
    <message>
        <source>Baidu</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>&amp;Token:</source>
        <translation>To&amp;ken:</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu&apos;s search resource platform</source>
        <translation>O token da página de envio por API da plataforma de recursos de busca do Baidu</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>S&amp;ite:</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>O site como o Baidu o verificou, como www.example.com</translation>
    </message>
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>chave de API do Bing</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>Escolha o site do Bing para este site (Ferramentas, Contas…)</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>cota restante hoje: %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Consultando a cota</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Enviando as páginas</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>Lendo o que o Bing sabe das páginas: %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln página lida: %1 no índice do Bing, %2 não</numerusform>
            <numerusform>%Ln páginas lidas: %1 no índice do Bing, %2 não</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln página nova no índice do Bing</numerusform>
            <numerusform>%Ln páginas novas no índice do Bing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>%Ln página saiu do índice do Bing desde a última leitura</numerusform>
            <numerusform>%Ln páginas saíram do índice do Bing desde a última leitura</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>leituras interrompidas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln página fica para as leituras de amanhã</numerusform>
            <numerusform>%Ln páginas ficam para as leituras de amanhã</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BingAccountPage</name>
    <message>
        <source>Bing Webmaster Tools</source>
        <translation>Bing Webmaster Tools</translation>
    </message>
    <message>
        <source>API ke&amp;y:</source>
        <translation>Chave de AP&amp;I:</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>A chave de API do Bing Webmaster Tools (Configurações, Acesso à API)</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>&amp;URL do site:</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>O site como o Bing Webmaster Tools o escreve, como https://www.example.com/</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>E&amp;ncontrar sites</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>Lista os sites que a chave alcança</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>O diretório do programa %1 não pode ser criado.</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>O diretório do programa %1 não existe.</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>O diretório do programa %1 não pode ser lido.</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts vai sozinho</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1 vai com --submit</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget altera o registro, o que --dry-run não faz</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>Tempo limite inválido: %1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages precisa de um arquivo ou endereço</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key precisa de um arquivo</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>Usar DIR como diretório do programa (o catálogo, a configuração, Default.zpx e Report/).</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>Enviar o site sem janela a todos os mecanismos do catálogo, imprimir uma linha por mecanismo e terminar. SITEFILE indica os dados do site; sem ele, Default.zpx é usado.</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>Com --submit: uma requisição sem progresso por esse tempo falha (padrão 60; 0 espera o quanto for preciso).</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>Com --submit: enviar por este proxy. Sem ele, usa-se o proxy definido na janela, senão https_proxy, http_proxy e no_proxy do ambiente.</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>Com --submit: enviar somente a este mecanismo; com --forget: esquecer somente o que este mecanismo aceitou. NAME é a seção do mecanismo ou seu título, como &quot;Bing (IndexNow)&quot;. Pode ser dado mais de uma vez.</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>Com --submit: o sitemap, índice de sitemaps ou lista de texto das páginas que os mecanismos IndexNow recebem, no lugar do arquivo do site; sem --changed, exatamente essas páginas.</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>Com --submit: o arquivo de chave JSON da conta de serviço do Google que os mecanismos do Google Search Console usam, no lugar do arquivo do site; só o dono pode lê-lo.</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>Com --submit: enviar aos mecanismos IndexNow só as páginas que ainda não aceitaram, aquelas cujo &lt;lastmod&gt; é posterior a quando as aceitaram e as que saíram do sitemap, a menos que um sitemap não possa ser lido ou elas sejam mais da metade do que o mecanismo aceitou (então --forget antes).</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>Com --submit ou --forget: imprimir um objeto JSON por linha: o que foi esquecido, um por mecanismo, um por endereço deixado de fora ou sitemap ilegível, um no final.</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>Com --submit: verificar o arquivo de chave IndexNow e imprimir o que seria enviado a cada mecanismo, sem enviar. Status de saída 0 quando a verificação da chave passou, senão 1.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ajuda e terminar.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostrar a versão e terminar.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>Envia um site a muitos mecanismos de busca em uma só execução.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>Status de saída de --submit: 0 quando todos os mecanismos responderam OK, 1 quando algum falhou ou não recebeu tudo o que devia, 2 quando a execução não pôde ser feita ou não alcançou nenhum mecanismo, 130 quando foi interrompida com Ctrl+C.</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>Um %1 mais novo está em %2; o seu é mantido.</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>Esquecido %n endereço que os mecanismos aceitaram para %1</numerusform>
            <numerusform>Esquecidos %n endereços que os mecanismos aceitaram para %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>Esquecido %n endereço que %1 aceitou para %2</numerusform>
            <numerusform>Esquecidos %n endereços que %1 aceitou para %2</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>deixado de fora %1: %2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>o sitemap %1 não pode ser lido: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>%n endereço deixado de fora; veja %1</numerusform>
            <numerusform>%n endereços deixados de fora; veja %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>o arquivo do site %1 não existe</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>o arquivo do site %1 é um diretório</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>o arquivo do site %1 não pode ser lido</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1 não é um arquivo de site</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>o site não tem URL, então nenhum registro de páginas aceitas pertence a ele</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>não funciona: %1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>funciona</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>definido, não testado: %1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>o catálogo %1 não tem o mecanismo %2</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>nada foi enviado: o catálogo %1 não tem nenhum mecanismo que possa receber</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>Sozinho ou com --google-key: listar a credencial do Google, a chave de API do Bing, o token OAuth do Yandex e o token do Baidu (Ferramentas, Contas...), se cada um ainda funciona, com uma chamada que não envia nada, e onde foram procurados. Status de saída 1 quando um definido não funciona.</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>procurados em: %1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export vai sozinho</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>Esquecer quais páginas do site os mecanismos aceitaram (guardado em Ledger.db), para que a próxima execução envie todas; com --submit, antes da execução.</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>Mostrar quais páginas do site os mecanismos aceitaram, uma linha cada: o mecanismo, o endereço, quando o aceitou e o &lt;lastmod&gt; da página na época, separados por tabulações, horários em UTC.</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status vai sozinho</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>Sem --submit, --forget, --accounts, --export ou --status a janela se abre, com SITEFILE carregado quando informado.</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>Com --submit: não perguntar aos mecanismos o que o índice deles tem das páginas depois de recebê-las, o que gasta as inspeções do dia.</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>Mostrar, para cada mecanismo (ou os de --engine), quantas páginas do site ele aceitou, quantas esperam por ele e quantas das que inspecionou estão no seu índice, como o registro as guarda; com --json, uma linha por mecanismo e uma por página e mecanismo.</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check vai com --status</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>Com --status: perguntar a cada mecanismo que devolve seu índice (os do Google, do Bing e do Yandex onde o catálogo diz InspectPages=1) o que ele contém das páginas do site, dentro da cota do dia, sem enviar nada; mostra uma linha por mecanismo como --submit, com o mesmo status de saída.</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>nenhum mecanismo verificado: o catálogo %1 não tem nenhum que devolva seu índice, ou nenhum tem sua credencial definida</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>Com --submit: enviar as páginas sem verificar antes cada uma on-line (status, redirecionamento, noindex, canônica e robots.txt), como faz NoCheck=1 do arquivo do site.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Não foi possível encontrar o arquivo de ajuda %1</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>login do Google</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>Entre no Google (Ferramentas, Contas…) ou informe um arquivo de chave de conta de serviço (--google-key)</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>Escolha a propriedade do Google para este site (Ferramentas, Contas…)</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>O site não indica nenhum sitemap (Páginas): o Google lê o sitemap do próprio site</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>O Google lê o sitemap do próprio site, não do arquivo %1: publique-o em %2 e informe esse endereço como páginas do site</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1, sem mudança desde então</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>enviado %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>ainda não baixado</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>baixado %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>pendente</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>%Ln erro</numerusform>
            <numerusform>%Ln erros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>%Ln aviso</numerusform>
            <numerusform>%Ln avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>%Ln endereço listado</numerusform>
            <numerusform>%Ln endereços listados</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>Lendo o índice de sitemaps</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>Consultando o status do sitemap</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>Enviando o sitemap</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln página inspecionada: %1 no índice do Google, %2 não</numerusform>
            <numerusform>%Ln páginas inspecionadas: %1 no índice do Google, %2 não</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln página nova no índice do Google</numerusform>
            <numerusform>%Ln páginas novas no índice do Google</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln página saiu do índice do Google desde a última inspeção</numerusform>
            <numerusform>%Ln páginas saíram do índice do Google desde a última inspeção</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>inspeções interrompidas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln página fica para as inspeções de amanhã</numerusform>
            <numerusform>%Ln páginas ficam para as inspeções de amanhã</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>Inspecionando as páginas: %1 de %2</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>bloqueada pelo robots.txt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>não encontrada</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>canônica em outro endereço</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason a page keeps itself out of Google&apos;s index, and how many pages it keeps out</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) kept out of Google&apos;s index by the page itself (%1)</source>
        <extracomment>%1 lists the reasons, such as &quot;noindex: 2, not found: 1&quot;</extracomment>
        <translation>
            <numerusform>%Ln página fica fora do índice do Google por ela mesma (%1)</numerusform>
            <numerusform>%Ln páginas ficam fora do índice do Google por elas mesmas (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>enviado de novo por %Ln página que o Google encontrou ou rastreou e não indexou</numerusform>
            <numerusform>enviado de novo por %Ln páginas que o Google encontrou ou rastreou e não indexou</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleAccountPage</name>
    <message>
        <source>Google Search Console</source>
        <translation>Google Search Console</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>ID do &amp;cliente OAuth:</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>O ID do cliente do seu próprio aplicativo para computador do Google Cloud (veja a Ajuda)</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>&amp;Chave secreta do cliente:</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>&amp;Entrar com o Google</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>C&amp;have da conta de serviço:</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>O arquivo de chave JSON de uma conta de serviço que é usuária da propriedade; vazio: a conta com que você entrou</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>P&amp;ropriedade:</translation>
    </message>
    <message>
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>A propriedade do site no Search Console, como https://www.example.com/ ou sc-domain:example.com</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Listar</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>Enviar cada sitemap de um índice de sitemaps se&amp;paradamente</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Conectado como %1</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>Informe primeiro o ID do cliente e a chave secreta do seu aplicativo para computador do Google Cloud (veja a Ajuda).</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>Aguardando o Google no seu navegador…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>Escolha a chave da conta de serviço</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>Arquivos de chave (*.json);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>O arquivo de ajuda %1 não tem o tópico %2.</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>A lista de páginas %1 não contém nenhum endereço</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>Nenhum sitemap de %1 pôde ser lido</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>Nenhuma página de %1 está no host da chave %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>%Ln sitemap não pôde ser lido</numerusform>
            <numerusform>%Ln sitemaps não puderam ser lidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>%Ln endereço removido retido até que todos os sitemaps possam ser lidos</numerusform>
            <numerusform>%Ln endereços removidos retidos até que todos os sitemaps possam ser lidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>%Ln endereço removido retido: é mais da metade do que %1 aceitou. Se o site realmente encolheu, esqueça o que %1 aceitou (Recomeçar, ou zentaporix --forget) e execute de novo</numerusform>
            <numerusform>%Ln endereços removidos retidos: é mais da metade do que %1 aceitou. Se o site realmente encolheu, esqueça o que %1 aceitou (Recomeçar, ou zentaporix --forget) e execute de novo</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>Sem chave IndexNow: Ferramentas, Chave IndexNow...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>A chave IndexNow %1 não é válida: uma chave tem de 8 a 128 caracteres de a-z, A-Z, 0-9 e &quot;-&quot; (Ferramentas, Chave IndexNow... cria uma)</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>O endereço do arquivo de chave não pode ser formado a partir de %1: %2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>O arquivo de chave %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Arquivo de chave %1 não encontrado (HTTP %2): envie-o para a raiz do site</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>O arquivo de chave %1 não pode ser lido (HTTP %2): envie-o para a raiz do site</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>Arquivo de chave %1 não encontrado (HTTP %2): envie-o para esse endereço</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>O arquivo de chave %1 não pode ser lido (HTTP %2): envie-o para esse endereço</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>O arquivo de chave %1 tem mais de 1 KiB: deve conter só a chave</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>O arquivo de chave %1 não contém a chave</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>O arquivo de chave %1 contém a chave</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>Verificando o arquivo de chave IndexNow</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Lendo as páginas</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>Histórico de %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>aceita (seu último envio)</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>aguardando a cota do mecanismo desde</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>no índice: %1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>fora do índice: %1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>O registro não guarda nada desta página.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>novas: %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>atualizadas: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>removidas: %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>sem mudança: %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 inválido</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>%n endereço após os primeiros %1 deste sitemap</numerusform>
            <numerusform>%n endereços após os primeiros %1 deste sitemap</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>o próprio índice de sitemaps, que é lido uma só vez</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>um sitemap cujo endereço não é http nem https</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>endereço inválido: %1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>um índice de sitemaps dentro de um índice de sitemaps, que não é seguido</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>%1 oferecidas de novo</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>no índice (%1)</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>fora do índice: %1 (%2)</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>aguardando desde %1</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>aceita %1, não verificada</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message>
        <source>Pages and index</source>
        <translation>Páginas e índice</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Páginas</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Pesquisar:</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>Mostra as páginas cujo endereço contém este texto</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>&amp;Mecanismo:</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>Es&amp;tado:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>One row per page: its address, then its state for each engine</source>
        <translation>Uma linha por página: seu endereço e depois seu estado em cada mecanismo</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>Tudo o que o registro guarda da página escolhida</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>Salva as páginas mostradas em um arquivo CSV</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>Co&amp;bertura</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>Meca&amp;nismo:</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>Para cada dia, quantas páginas do site estão no índice do mecanismo, fora dele, aguardando e não verificadas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>Páginas e índice de %1</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>Qualquer mecanismo</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>Qualquer estado</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>No índice</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>Fora do índice</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>Aguardando a cota</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>Aceitas, não verificadas</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>Não aceitas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln página</numerusform>
            <numerusform>%Ln páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the pages</source>
        <translation>Exportar as páginas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>Nenhum mecanismo cobre o site ainda</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>Nenhuma execução contou ainda a cobertura deste mecanismo</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1: definido, mas esta execução não consegue lê-lo (procurado em: %2); guarde-o para execuções sem área de trabalho (Ferramentas, Contas…)</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>novas: %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>atualizadas: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>removidas: %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>sem mudança: %1</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>no lote %1 de %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>%Ln endereço aceito antes</numerusform>
            <numerusform>%Ln endereços aceitos antes</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>enviados %1 de (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>%Ln endereço aceito</numerusform>
            <numerusform>%Ln endereços aceitos</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>a enviar: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>Falhou %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>nada mudou</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>lote %1 de %2, %3 de %n endereço aceitos, %4</numerusform>
            <numerusform>lote %1 de %2, %3 de %n endereços aceitos, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>Aguardando como o mecanismo pediu: %1 s</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>Enviando a requisição para %1</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>Recebendo o cabeçalho HTTP</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>Enviando a requisição HTTP</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>Enviando %1 bytes de dados</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>Recebendo a resposta HTTP</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>Recebendo %1 bytes de dados </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>Requisição concluída</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>%1 oferecidas de novo</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>índice lido, nada enviado</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>Verificando as páginas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln página enviada sem verificação: %1</numerusform>
            <numerusform>%Ln páginas enviadas sem verificação: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln página: conteúdo alterado</numerusform>
            <numerusform>%Ln páginas: conteúdo alterado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln página não enviada: lastmod mudou, conteúdo igual</numerusform>
            <numerusform>%Ln páginas não enviadas: lastmod mudou, conteúdo igual</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>Verificando as páginas: %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>%Ln página com um &lt;lastmod&gt; no futuro</numerusform>
            <numerusform>%Ln páginas com um &lt;lastmod&gt; no futuro</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Página inicial do Zentaporix</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>Envie seu site a muitos mecanismos de busca de uma só vez</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix para Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versão 1.0</translation>
    </message>
    <message>
        <source>Copyright © 1999 Ivo Marandel</source>
        <translation>Copyright © 1999 Ivo Marandel</translation>
    </message>
    <message>
        <source>Ivo Marandel</source>
        <translation>Ivo Marandel</translation>
    </message>
    <message>
        <source>This software is based in part on the work of Lucien Dabrowe.</source>
        <translation>Este software é baseado em parte no trabalho de Lucien Dabrowe.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>O Zentaporix é um programa totalmente gratuito para enviar sites. Ele envia qualquer página do seu site aos principais mecanismos de busca.</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Como o Zentaporix é gratuito, reserve um momento para visitar os patrocinadores no alto da janela principal. Visitar o patrocinador garante que este produto continue sempre GRATUITO.</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>Visitar o site do Zentaporix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>Uma execução agendada (cron) não alcança o cofre de segredos da área de trabalho: com isto, as credenciais também ficam em um arquivo que só você pode ler</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>&amp;Guardar também as credenciais para execuções sem área de trabalho (cron), em um arquivo só seu</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>Chave IndexNow</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>Os mecanismos IndexNow só aceitam um envio quando seu site oferece esta chave em um arquivo com o nome dela. Salve o arquivo de chave e envie-o para a raiz do seu site, para que possa ser lido em https://seu-site/&lt;chave&gt;.txt.</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Chave:</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>Chave IndexNow</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>&amp;Gerar nova chave</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>Salvar o &amp;arquivo de chave...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>&amp;Verificar o arquivo de chave</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save IndexNow Key File</source>
        <translation>Salvar o arquivo de chave IndexNow</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>Envie-o para %1</translation>
    </message>
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>Uma chave do IndexNow tem de 8 a 128 caracteres e contém apenas as letras de a a z e de A a Z, os dígitos de 0 a 9 e &quot;-&quot;.</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Zentaporix v1.0</source>
        <translation>Zentaporix v1.0</translation>
    </message>
    <message>
        <source>Open the Zentaporix Web site</source>
        <translation>Abrir o site do Zentaporix</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>Instrução: informe alguns dados do seu site e clique no botão Próxima página</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>Informe a URL do seu site</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Enter the title of your site</source>
        <translation>Informe o título do seu site</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>Informe uma breve descrição do seu site</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palavras-chave:</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>Informe palavras-chave separadas por vírgulas</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>Escolha a categoria mais adequada ao seu site</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>Informe o idioma principal do seu site</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>Um sitemap, índice de sitemaps ou lista das suas páginas (um arquivo ou um endereço), enviado aos mecanismos IndexNow</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>Enviar aos mecanismos IndexNow só as páginas que eles ainda não receberam, alteradas ou removidas</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>Enviar só páginas &amp;alteradas</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>Esquecer quais páginas os mecanismos receberam, para que a próxima execução envie todas</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Pessoa de contato</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>Informe seu nome ou o do webmaster</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>Informe o nome da sua empresa</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>Informe seu e-mail ou o do webmaster</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
        <translation>Informe o endereço da sua empresa</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Cidade:</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>Informe a cidade da sua empresa</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s state</source>
        <translation>Informe o estado da sua empresa</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>Informe o país da sua empresa</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>CEP:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s zip code</source>
        <translation>Informe o CEP da sua empresa</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>Informe o telefone da sua empresa</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
        <translation>Informe o fax da sua empresa</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>&amp;Carregar do disco...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>Carregar os dados do site do disco</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>&amp;Salvar no disco...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>Salvar os dados do site no disco</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>Pró&amp;xima página</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Ir para a próxima página</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>Instrução: escolha os mecanismos de busca para onde enviar e clique no botão Próxima página.</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>Lista de mecanismos de busca</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>Mecanismos de busca para enviar</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>Marque os mecanismos que recebem o site; a execução envia para os marcados</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>Escolha os mecanismos de busca para onde enviar seu site</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Selecionar &amp;todos</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>Selecionar todos os mecanismos da lista</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>&amp;Desmarcar todos</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>Desmarcar todos os mecanismos da lista</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>&amp;Visitar a página inicial</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>Visitar a página inicial de um mecanismo de busca</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>Visitar a página de adicionar &amp;URL</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>Visitar a página de adicionar URL de um mecanismo de busca</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Observação:</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>Os mecanismos IndexNow repassam cada endereço recebido a todos os outros: basta um deles.</translation>
    </message>
    <message>
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>Antes da primeira execução, crie a chave do site em Ferramentas, Chave IndexNow... e envie o arquivo de chave ao site.</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>Um mecanismo marcado com (Category) classifica o site em uma categoria própria: confira a escolha abaixo da lista.</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>Página a&amp;nterior</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Ir para a página anterior</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>Enviar site</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado da execução</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>Ainda não enviado.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>Uma linha por mecanismo: nome, estado e a resposta que deu</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>&amp;Enviar agora</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>Enviar seu site agora</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>Parar todo o processo</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Pu&amp;lar</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>Pular o processo atual</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>Ver o arquivo de re&amp;gistro...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>Ver o arquivo de registro</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>Ver a resposta do ser&amp;vidor</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>Ver a resposta do servidor</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>Abrir o registro de uma execução anterior</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>Execuções anter&amp;iores</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>Envio &amp;manual</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>Clique aqui para continuar enviando</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>Instrução: Google, Bing, Yandex, Baidu, Naver e Seznam recebem sites por seus consoles para webmasters. Escolha um, clique no botão Enviar agora e siga as instruções.</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>Mecanismos com envio manual</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>Escolha um mecanismo de busca e clique no botão Enviar agora</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>Enviar seu site manualmente</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>Visitar a página inicial do mecanismo de busca</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>Envio manual</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>Gerador de tags &amp;META...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>&amp;Chave IndexNow...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>C&amp;ontas...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>Configurar servidor &amp;proxy...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>&amp;Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>Site do &amp;Zentaporix</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>Escolha um mecanismo de busca</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>O arquivo do site %1 não existe.</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>Mecanismos de busca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>Respostas do servidor</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Endereços</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>Deseja enviar seu site agora?</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>%1: %2 OK, %3 failed</source>
        <translation>%1: %2 OK, %3 com falha</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>Deseja ver o arquivo de registro?</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>Parar o envio?</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1 ainda não existe: uma execução o grava.</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>Nenhum programa pôde ser iniciado para abrir %1.</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>(nenhum site)</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — %3 OK, %4 com falha</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Nenhuma execução ainda</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>Carregar os dados do site</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>Salvar os dados do site</translation>
    </message>
    <message>
        <source>Choose the Site&apos;s Pages</source>
        <translation>Escolher as páginas do site</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>Lido do endereço a cada execução</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lendo...</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Não pode ser lido</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>O site ainda não tem URL</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>Nenhum mecanismo recebeu páginas de %1 ainda</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>Todos os mecanismos (o registro não pode ser lido)</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>todos os mecanismos</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>Esquecer quais páginas %1 recebeu para %2? A próxima execução enviará todas de novo.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>Todos os mecanismos (%n endereço)</numerusform>
            <numerusform>Todos os mecanismos (%n endereços)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1 (%n endereço)</numerusform>
            <numerusform>%1 (%n endereços)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln página, %L1 no host da chave</numerusform>
            <numerusform>%Ln páginas, %L1 no host da chave</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln página, %L1 no host da chave e o endereço do site</numerusform>
            <numerusform>%Ln páginas, %L1 no host da chave e o endereço do site</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>Deixados de fora ou não lidos (%Ln):</numerusform>
            <numerusform>Deixados de fora ou não lidos (%Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Arquivos do Zentaporix (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>Sitemaps e listas de páginas (*.xml *.gz *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>Cada página do site com seu estado em cada mecanismo, e a cobertura de cada mecanismo ao longo do tempo</translation>
    </message>
    <message>
        <source>Pages and inde&amp;x...</source>
        <translation>Páginas e índi&amp;ce...</translation>
    </message>
</context>
<context>
    <name>TFormMeta</name>
    <message>
        <source>META Tag Generator</source>
        <translation>Gerador de tags META</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>Verifique se sua página tem as tags META Keywords e Description antes de enviá-la aos mecanismos de busca.</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>Palavras-chave e descrição</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palavras-chave:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>Gerar tag META</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>Tag META</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>Clique em Gerar tag META e depois em Copiar tag META para a área de transferência. Abra seu editor de HTML para inseri-la após a tag &lt;HEAD&gt;.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>Copiar tag META para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>Informe algumas palavras-chave na caixa Palavras-chave.</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>Informe uma breve descrição do seu site na caixa Descrição.</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Endereço do proxy:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Porta do proxy:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>&amp;Idioma da janela:</translation>
    </message>
    <message>
        <source>System: the desktop&apos;s language</source>
        <translation>Sistema: o idioma da área de trabalho</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>O novo idioma aparece na próxima inicialização.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>Webmaster</name>
    <message>
        <source>The site names no page list (Pages): the engine takes the site&apos;s addresses</source>
        <translation>O site não indica nenhuma lista de páginas (Páginas): o mecanismo aceita os endereços do site</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>Nenhuma página de %1 está em %2</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>enviados %1, %2 aguardam a cota de amanhã</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>cota de hoje esgotada, %1 aguardam a cota de amanhã</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>cota de hoje esgotada</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>o site do %1 %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>Informe: %1 (Ferramentas, Contas…)</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>não pertence a: %1</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Lendo as páginas</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>token OAuth do Yandex</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>Escolha o host do Yandex para este site (Ferramentas, Contas…)</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>o host do Yandex %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>sitemap adicionado</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>sitemap não adicionado: %1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>cota de %1 por dia</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln já na fila de rastreamento do Yandex</numerusform>
            <numerusform>%Ln já na fila de rastreamento do Yandex</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>Adicionando o sitemap</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>Consultando o usuário</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Consultando a cota</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Enviando as páginas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>%Ln página rastreada de novo pelo robô do Yandex desde a última execução</numerusform>
            <numerusform>%Ln páginas rastreadas de novo pelo robô do Yandex desde a última execução</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>O robô do Yandex não conseguiu rastrear %Ln página: verifique se o robô consegue alcançá-la</numerusform>
            <numerusform>O robô do Yandex não conseguiu rastrear %Ln páginas: verifique se o robô consegue alcançá-las</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>tarefas de novo rastreamento não lidas: %1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>Lendo as tarefas de novo rastreamento: %1 de %2</translation>
    </message>
</context>
<context>
    <name>YandexAccountPage</name>
    <message>
        <source>Yandex Webmaster</source>
        <translation>Yandex Webmaster</translation>
    </message>
    <message>
        <source>O&amp;Auth token:</source>
        <translation>&amp;Token OAuth:</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>Um token do Yandex OAuth com acesso ao Yandex Webmaster</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>O site entre os hosts da sua conta do Yandex Webmaster</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>Encontrar hosts (&amp;d)</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>Lista os hosts que o token alcança</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation> (não verificado)</translation>
    </message>
</context>
</TS>
