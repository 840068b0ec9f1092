<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>Nápověda – obsah</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Soubor nápovědy %1 nemá téma %2.</translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Domovská stránka Zentaporix</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>Přihlaste svůj web do mnoha vyhledávačů najednou</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix pro Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Verze 1.0</translation>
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
        <translation>Tento software je zčásti založen na práci Luciena Dabrowa.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>Zentaporix je zcela bezplatný program pro přihlašování webů. Přihlásí libovolné stránky vašeho webu do hlavních vyhledávačů.</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Protože je Zentaporix zdarma, navštivte prosím sponzory v horní části hlavního okna. Návštěva sponzora zajistí, že tento produkt zůstane vždy ZDARMA.</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>Navštívit web Zentaporix</translation>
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
        <translation>Účty</translation>
    </message>
    <message>
        <source>Google Search Console</source>
        <translation>Google Search Console</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Nepřihlášeno</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>&amp;ID klienta OAuth:</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>ID klienta vaší vlastní desktopové aplikace Google Cloud (viz Nápověda)</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>&amp;Tajný klíč klienta:</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>Přihlásit se přes &amp;Google</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>&amp;Odhlásit</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>&amp;Klíč služebního účtu:</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>Soubor s klíčem JSON služebního účtu, který je uživatelem služby; prázdné: účet, kterým jste přihlášeni</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procházet...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>Sl&amp;užba:</translation>
    </message>
    <message>
        <source>The site's property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>Služba webu v Search Console, například https://www.example.com/ nebo sc-domain:example.com</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Vypsat</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>Odeslat každý soubor Sitemap &amp;z indexu</translation>
    </message>
    <message>
        <source>Bing Webmaster Tools</source>
        <translation>Bing Webmaster Tools</translation>
    </message>
    <message>
        <source>API ke&amp;y:</source>
        <translation>&amp;API klíč:</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>API klíč nástrojů Bing Webmaster Tools (Nastavení, Přístup k API)</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>URL &amp;webu:</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>Web tak, jak jej zapisují Bing Webmaster Tools, například https://www.example.com/</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>Na&amp;jít weby</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>Vypíše weby, na které klíč dosáhne</translation>
    </message>
    <message>
        <source>Yandex Webmaster</source>
        <translation>Yandex Webmaster</translation>
    </message>
    <message>
        <source>O&amp;Auth token:</source>
        <translation>Tok&amp;en OAuth:</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>Token OAuth ze služby Yandex OAuth s přístupem k Yandex Webmaster</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hostitel:</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>Web mezi hostiteli vašeho účtu Yandex Webmaster</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>Naj&amp;ít hostitele</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>Vypíše hostitele, na které token dosáhne</translation>
    </message>
    <message>
        <source>Baidu</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>&amp;Token:</source>
        <translation>Toke&amp;n:</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu's search resource platform</source>
        <translation>Token ze stránky pro odesílání přes API na platformě vyhledávacích zdrojů Baidu</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>Web (&amp;Baidu):</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>Web tak, jak jej Baidu ověřil, například www.example.com</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation> (neověřeno)</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Přihlášeno</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Přihlášeno jako %1</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>Čeká se na Google ve vašem prohlížeči…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>Vyberte klíč služebního účtu</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>Soubory s klíčem (*.json);;Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>Klíč IndexNow</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>Vyhledávače IndexNow přijmou odeslání, jen když váš web poskytuje tento klíč v souboru pojmenovaném podle něj. Uložte soubor s klíčem a nahrajte jej do kořene webu, aby šel přečíst na adrese https://vas-web/&lt;klíč&gt;.txt.</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Klíč:</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>Klíč IndexNow</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>&amp;Vytvořit nový klíč</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>Uložit soubor s &amp;klíčem...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>&amp;Zkontrolovat soubor s klíčem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save IndexNow Key File</source>
        <translation>Uložit soubor s klíčem IndexNow</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>Nahrajte jej na %1</translation>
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
        <translation>Otevřít web Zentaporix</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>Pokyn: Zadejte údaje o svém webu a klikněte na tlačítko Další stránka</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>Zadejte URL svého webu</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Enter the title of your site</source>
        <translation>Zadejte název svého webu</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>Zadejte stručný popis svého webu</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Klíčová slova:</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>Zadejte klíčová slova oddělená čárkami</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>Vyberte nejvhodnější kategorii pro svůj web</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>Zadejte hlavní jazyk svého webu</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Stránky:</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>Soubor Sitemap, index souborů Sitemap nebo seznam vašich stránek (soubor nebo adresa), který se odešle vyhledávačům IndexNow</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procházet...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>Posílat vyhledávačům IndexNow jen stránky, které ještě nepřijaly, změněné nebo odstraněné</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>Posílat jen &amp;změněné stránky</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>Zapomenout, které stránky vyhledávače přijaly, aby je příští běh poslal všechny</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>Začít zn&amp;ovu</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Kontaktní osoba</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>Zadejte své jméno nebo jméno správce webu</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>Zadejte název své firmy</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Enter your email or webmaster's email address</source>
        <translation>Zadejte svůj e-mail nebo e-mail správce webu</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Enter your company's address</source>
        <translation>Zadejte adresu své firmy</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Město:</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>Zadejte město, kde vaše firma sídlí</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Enter your company's state</source>
        <translation>Zadejte kraj své firmy</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Země:</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>Zadejte zemi své firmy</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>PSČ:</translation>
    </message>
    <message>
        <source>Enter your company's zip code</source>
        <translation>Zadejte PSČ své firmy</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Enter your company's phone number</source>
        <translation>Zadejte telefonní číslo své firmy</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Enter your company's fax number</source>
        <translation>Zadejte faxové číslo své firmy</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>Na&amp;číst z disku...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>Načíst údaje o webu z disku</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>&amp;Uložit na disk...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>Uložit údaje o webu na disk</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Nápověd&amp;a</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>&amp;Další stránka</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Přejít na další stránku</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>Pokyn: Vyberte vyhledávače, do kterých chcete web přihlásit, a klikněte na tlačítko Další stránka.</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>Seznam vyhledávačů</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>Vyhledávače pro přihlášení</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>Zaškrtněte vyhledávače, které web dostanou; běh přihlásí web do zaškrtnutých</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>Vyberte vyhledávače, do kterých chcete svůj web přihlásit</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Vybrat v&amp;še</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>Vybrat všechny vyhledávače v seznamu</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>&amp;Zrušit výběr</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>Zrušit výběr všech vyhledávačů v seznamu</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>Navštívit domovskou s&amp;tránku</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>Navštívit domovskou stránku vyhledávače</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>Navštívit stránku pro přid&amp;ání URL</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>Navštívit stránku vyhledávače pro přidání URL</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Poznámka:</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>Vyhledávače IndexNow si každou přijatou adresu předávají mezi sebou: stačí jeden z nich.</translation>
    </message>
    <message>
        <source>Before the first run, make the site's key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>Před prvním během vytvořte klíč webu přes Nástroje, Klíč IndexNow... a nahrajte soubor s klíčem na web.</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>Vyhledávač označený (Category) zařadí web do vlastní kategorie: zkontrolujte volbu pod seznamem.</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>&amp;Předchozí stránka</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Přejít na předchozí stránku</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Stav běhu</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Nečinný</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stav:</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>Zatím nepřihlášeno.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>Jeden řádek na vyhledávač: jeho název, stav a odpověď, kterou dal</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>&amp;Odeslat nyní</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>Přihlásit web nyní</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Zas&amp;tavit</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>Zastavit všechny operace</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Přeskoč&amp;it</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>Přeskočit aktuální operaci</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>Zobrazit proto&amp;kol...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>Zobrazit protokol</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>Zobrazit odpověď serve&amp;ru</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>Zobrazit odpověď serveru</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>Otevřít protokol dřívějšího běhu</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>Dřívější &amp;běhy</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>Ru&amp;ční přihlášení</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>Klikněte sem a pokračujte v přihlašování</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>Pokyn: Google, Bing, Yandex, Baidu, Naver a Seznam přijímají weby přes své konzole pro správce webů. Vyberte jednu, klikněte na tlačítko Odeslat nyní a postupujte podle pokynů.</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>Vyhledávače s ručním přihlášením</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>Vyberte prosím vyhledávač a klikněte na tlačítko Odeslat nyní</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>Přihlásit web ručně</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>Navštívit domovskou stránku vyhledávače</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>Ruční přihlášení</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>Generátor značek &amp;META...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>&amp;Klíč IndexNow...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>Úč&amp;ty...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>Nastavit &amp;proxy server...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>&amp;Obsah nápovědy</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>&amp;Web Zentaporix</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O progr&amp;amu</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>Vyberte prosím vyhledávač</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>Soubor webu %1 neexistuje.</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>Vyhledávače</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>Odpovědi serveru</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresy</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>Chcete svůj web přihlásit nyní?</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nelze přečíst: %1</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>Přihlašuje se...</translation>
    </message>
    <message>
        <source>Left out or not read (1):</source>
        <translation>Vynecháno nebo nepřečteno (1):</translation>
    </message>
    <message>
        <source>Left out or not read (%L1):</source>
        <translation>Vynecháno nebo nepřečteno (%L1):</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Připravuje se</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Přihlašuje se</translation>
    </message>
    <message>
        <source>%1: %2 OK, %3 failed</source>
        <translation>%1: %2 OK, %3 selhalo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>Chcete zobrazit protokol?</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>Zastavit přihlašování?</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1 zatím neexistuje: zapisuje jej běh.</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>Nepodařilo se spustit žádný program, který by otevřel %1.</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>(žádný web)</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — %3 OK, %4 selhalo</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Zatím žádný běh</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Uložit změny v %1?</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>Načíst údaje o webu</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>Uložit údaje o webu</translation>
    </message>
    <message>
        <source>Choose the Site's Pages</source>
        <translation>Vyberte stránky webu</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>Čte se z adresy při každém běhu</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Čte se...</translation>
    </message>
    <message>
        <source>%L1 pages, %L2 on the key's host</source>
        <translation>%L1 stránek, %L2 na hostiteli klíče</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Nelze přečíst</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>Web zatím nemá URL</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>Žádný vyhledávač zatím nepřijal stránky %1</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>Všechny vyhledávače (záznam nelze přečíst)</translation>
    </message>
    <message>
        <source>All engines (%1)</source>
        <translation>Všechny vyhledávače (%1)</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>každý vyhledávač</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>Zapomenout, které stránky %1 přijal pro %2? Příští běh je pošle všechny znovu.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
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
        <translation>Generátor značek META</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>Než stránku přihlásíte do vyhledávačů, ověřte, že má značky META Keywords a Description.</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>Klíčová slova a popis</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Klíčová slova:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>Vytvořit značku META</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>Značka META</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>Klikněte na Vytvořit značku META a pak na Kopírovat značku META do schránky. V editoru HTML ji vložte za značku &lt;HEAD&gt;.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>Kopírovat značku META do schránky</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>Zadejte prosím klíčová slova do pole Klíčová slova.</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>Zadejte prosím stručný popis webu do pole Popis.</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>Proxy server</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Adresa proxy:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Port proxy:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>&amp;Jazyk okna:</translation>
    </message>
    <message>
        <source>System: the desktop's language</source>
        <translation>Systém: jazyk pracovní plochy</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>Nový jazyk se projeví při příštím spuštění.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
</context>
</TS>