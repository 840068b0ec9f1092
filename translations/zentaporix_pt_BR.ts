<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <source>The site's property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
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
        <source>Baidu</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>&amp;Token:</source>
        <translation>To&amp;ken:</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu's search resource platform</source>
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
    <message>
        <source> (not verified)</source>
        <translation> (não verificado)</translation>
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
        <source>Enter your email or webmaster's email address</source>
        <translation>Informe seu e-mail ou o do webmaster</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Enter your company's address</source>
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
        <source>Enter your company's state</source>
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
        <source>Enter your company's zip code</source>
        <translation>Informe o CEP da sua empresa</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>Enter your company's phone number</source>
        <translation>Informe o telefone da sua empresa</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Enter your company's fax number</source>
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
        <source>Before the first run, make the site's key with Tools, IndexNow key... and upload the key file to the site.</source>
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
        <source>Left out or not read (1):</source>
        <translation>Deixados de fora ou não lidos (1):</translation>
    </message>
    <message>
        <source>Left out or not read (%L1):</source>
        <translation>Deixados de fora ou não lidos (%L1):</translation>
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
        <source>Choose the Site's Pages</source>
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
        <source>%L1 pages, %L2 on the key's host</source>
        <translation>%L1 páginas, %L2 no host da chave</translation>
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
        <source>All engines (%1)</source>
        <translation>Todos os mecanismos (%1)</translation>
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
        <source>System: the desktop's language</source>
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
</TS>