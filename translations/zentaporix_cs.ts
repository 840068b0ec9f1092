<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>Zadejte web Baidu pro tento web (Nástroje, Účty…)</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>token Baidu šel nešifrovaně (http), jak to Baidu popisuje</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>token Baidu</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu: není na webu</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu: neplatná adresa</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Odesílají se stránky</translation>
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
        <translation>Toke&amp;n:</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu&apos;s search resource platform</source>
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
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>klíč API Bing</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>Vyberte web Bing pro tento web (Nástroje, Účty…)</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>zbývající kvóta na dnešek: %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Zjišťuje se kvóta</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Odesílají se stránky</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>Čte se, co Bing ví o stránkách: %1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln stránka přečtena: %1 v indexu Bingu, %2 ne</numerusform>
            <numerusform>%Ln stránky přečteny: %1 v indexu Bingu, %2 ne</numerusform>
            <numerusform>%Ln stránek přečteno: %1 v indexu Bingu, %2 ne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln stránka nově v indexu Bingu</numerusform>
            <numerusform>%Ln stránky nově v indexu Bingu</numerusform>
            <numerusform>%Ln stránek nově v indexu Bingu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>%Ln stránka od posledního čtení vypadla z indexu Bingu</numerusform>
            <numerusform>%Ln stránky od posledního čtení vypadly z indexu Bingu</numerusform>
            <numerusform>%Ln stránek od posledního čtení vypadlo z indexu Bingu</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>čtení zastaveno: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln stránka zbývá na zítřejší čtení</numerusform>
            <numerusform>%Ln stránky zbývají na zítřejší čtení</numerusform>
            <numerusform>%Ln stránek zbývá na zítřejší čtení</numerusform>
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
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>Adresář programu %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>Adresář programu %1 neexistuje.</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>Adresář programu %1 nelze přečíst.</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts se zadává samostatně</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1 se zadává spolu s --submit</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget mění záznam, což --dry-run nedělá</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>Neplatný časový limit: %1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages potřebuje soubor nebo adresu</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key potřebuje soubor</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Nečekaný argument: %1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>Použít DIR jako adresář programu (katalog, konfigurace, Default.zpx a Report/).</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>Přihlásit web bez okna do všech vyhledávačů katalogu, vypsat jeden řádek na vyhledávač a skončit. SITEFILE určuje údaje o webu; bez něj se použije Default.zpx.</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>S --submit: požadavek, který tak dlouho nepokročí, selže (výchozí 60; 0 čeká, jak dlouho je třeba).</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>S --submit: posílat přes tento proxy server. Bez této volby se použije proxy nastavená v okně, jinak https_proxy, http_proxy a no_proxy z prostředí.</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>S --submit: přihlásit jen do tohoto vyhledávače; s --forget: zapomenout jen to, co přijal tento vyhledávač. NAME je sekce vyhledávače nebo jeho popisek, např. &quot;Bing (IndexNow)&quot;. Lze zadat vícekrát.</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>S --submit: soubor Sitemap, index souborů Sitemap nebo textový seznam stránek, které dostanou vyhledávače IndexNow, místo toho ze souboru webu; bez --changed právě tyto stránky.</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>S --submit: soubor s klíčem JSON servisního účtu Google, který používají vyhledávače Google Search Console, místo toho ze souboru webu; číst jej smí jen jeho vlastník.</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>S --submit: posílat vyhledávačům IndexNow jen stránky, které ještě nepřijaly, ty, jejichž &lt;lastmod&gt; je pozdější než okamžik přijetí, a ty, které ze Sitemap zmizely, ledaže soubor Sitemap nelze přečíst nebo jich je víc než polovina toho, co vyhledávač přijal (pak nejprve --forget).</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>S --submit nebo --forget: vypisovat jeden objekt JSON na řádek: co bylo zapomenuto, jeden na vyhledávač, jeden na vynechanou adresu nebo nečitelný soubor Sitemap, jeden na konci.</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>S --submit: zkontrolovat soubor s klíčem IndexNow a vypsat, co by se každému vyhledávači poslalo, bez přihlášení. Návratový kód 0, když kontrola klíče prošla, jinak 1.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Zobrazit tuto nápovědu a skončit.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Zobrazit verzi a skončit.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Použití:</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>Přihlásí web do mnoha vyhledávačů najednou.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>Návratový kód --submit: 0, když všechny vyhledávače odpověděly OK, 1, když některý selhal nebo nedostal vše, co měl, 2, když běh nešlo provést nebo nezastihl žádný vyhledávač, 130, když byl zastaven klávesami Ctrl+C.</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>Novější %1 je v %2; váš zůstává.</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>Zapomenuta %n adresa, kterou vyhledávače přijaly pro %1</numerusform>
            <numerusform>Zapomenuty %n adresy, které vyhledávače přijaly pro %1</numerusform>
            <numerusform>Zapomenuto %n adres, které vyhledávače přijaly pro %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>Zapomenuta %n adresa, kterou %1 přijal pro %2</numerusform>
            <numerusform>Zapomenuty %n adresy, které %1 přijal pro %2</numerusform>
            <numerusform>Zapomenuto %n adres, které %1 přijal pro %2</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>vynecháno %1: %2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>soubor Sitemap %1 nelze přečíst: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>%n adresa vynechána; viz %1</numerusform>
            <numerusform>%n adresy vynechány; viz %1</numerusform>
            <numerusform>%n adres vynecháno; viz %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>soubor webu %1 neexistuje</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>soubor webu %1 je adresář</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>soubor webu %1 nelze přečíst</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1 není soubor webu</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>web nemá URL, takže k němu nepatří žádný záznam přijatých stránek</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nenastaveno</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>nefunguje: %1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>funguje</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>nastaveno, nevyzkoušeno: %1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>katalog %1 nemá vyhledávač %2</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>nic nebylo přihlášeno: katalog %1 nemá žádný vyhledávač, který by to umožnil</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>Samostatně nebo s --google-key: vypsat přihlašovací údaje Google, klíč API Bing, token OAuth Yandex a token Baidu (Nástroje, Účty...), zda každý z nich stále funguje, jedním voláním, které nic nepřihlásí, a kde byly hledány. Návratový kód 1, když některý nastavený nefunguje.</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>hledáno v: %1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export se zadává samostatně</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>Zapomenout, které stránky vyhledávače pro web přijaly (uloženo v Ledger.db), aby je příští běh poslal všechny; s --submit před během.</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>Vypsat, které stránky webu vyhledávače přijaly, každou na jednom řádku: vyhledávač, adresa, kdy ji přijal a &lt;lastmod&gt; stránky v té době, oddělené tabulátory, časy v UTC.</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status se zadává samostatně</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>Bez --submit, --forget, --accounts, --export nebo --status se otevře okno, s načteným SITEFILE, je-li zadán.</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>S --submit: neptat se vyhledávačů, co jejich index obsahuje z přijatých stránek, což spotřebovává denní kontroly.</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>Vypsat pro každý vyhledávač (nebo ty z --engine), kolik stránek webu přijal, kolik na něj čeká a kolik z těch, které zkontroloval, je v jeho indexu, jak je vede záznam; s --json jeden řádek na vyhledávač a jeden na stránku a vyhledávač.</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check patří k --status</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>S --status: zeptat se každého vyhledávače, který vrací svůj index (Google, Bing a Yandex tam, kde katalog uvádí InspectPages=1), co obsahuje ze stránek webu, v rámci denní kvóty, a nic neodeslat; vypíše jeden řádek na vyhledávač jako --submit, se stejným návratovým kódem.</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>žádný vyhledávač nezkontrolován: katalog %1 nemá žádný, který vrací svůj index, nebo žádný nemá nastavené přihlašovací údaje</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>S --submit: posílat stránky bez předchozí živé kontroly každé z nich (stav, přesměrování, noindex, kanonická adresa a robots.txt), jako to dělá NoCheck=1 v souboru webu.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>Neočekávaná chyba</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Soubor nápovědy %1 nelze najít</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>přihlášení Google</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>Přihlaste se ke Googlu (Nástroje, Účty…) nebo zadejte soubor s klíčem servisního účtu (--google-key)</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>Vyberte službu Google pro tento web (Nástroje, Účty…)</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>Web neuvádí žádný soubor Sitemap (Stránky): Google čte soubor Sitemap přímo z webu</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>Google čte soubor Sitemap přímo z webu, ne ze souboru %1: zpřístupněte jej na %2 a uveďte tuto adresu jako stránky webu</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1, od té doby beze změny</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>odesláno %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>zatím nestaženo</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>staženo %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>čeká na zpracování</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>%Ln chyba</numerusform>
            <numerusform>%Ln chyby</numerusform>
            <numerusform>%Ln chyb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>%Ln varování</numerusform>
            <numerusform>%Ln varování</numerusform>
            <numerusform>%Ln varování</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>uvedena %Ln adresa</numerusform>
            <numerusform>uvedeny %Ln adresy</numerusform>
            <numerusform>uvedeno %Ln adres</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>Čte se index souborů Sitemap</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>Zjišťuje se stav souboru Sitemap</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>Odesílá se soubor Sitemap</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>zkontrolována %Ln stránka: v indexu Google %1, mimo %2</numerusform>
            <numerusform>zkontrolovány %Ln stránky: v indexu Google %1, mimo %2</numerusform>
            <numerusform>zkontrolováno %Ln stránek: v indexu Google %1, mimo %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln stránka nově v indexu Google</numerusform>
            <numerusform>%Ln stránky nově v indexu Google</numerusform>
            <numerusform>%Ln stránek nově v indexu Google</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln stránka od poslední kontroly vypadla z indexu Google</numerusform>
            <numerusform>%Ln stránky od poslední kontroly vypadly z indexu Google</numerusform>
            <numerusform>%Ln stránek od poslední kontroly vypadlo z indexu Google</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>kontroly zastaveny: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln stránka čeká na zítřejší kontroly</numerusform>
            <numerusform>%Ln stránky čekají na zítřejší kontroly</numerusform>
            <numerusform>%Ln stránek čeká na zítřejší kontroly</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>Kontrola stránek: %1 z %2</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>blokováno v robots.txt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nenalezeno</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>kanonická adresa jinde</translation>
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
            <numerusform>%Ln stránka se sama drží mimo index Google (%1)</numerusform>
            <numerusform>%Ln stránky se samy drží mimo index Google (%1)</numerusform>
            <numerusform>%Ln stránek se samo drží mimo index Google (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>odesláno znovu kvůli %Ln stránce, kterou Google našel nebo procházel a neindexoval</numerusform>
            <numerusform>odesláno znovu kvůli %Ln stránkám, které Google našel nebo procházel a neindexoval</numerusform>
            <numerusform>odesláno znovu kvůli %Ln stránkám, které Google našel nebo procházel a neindexoval</numerusform>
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
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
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
        <source>Signed in</source>
        <translation>Přihlášeno</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Přihlášeno jako %1</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>Nejprve zadejte ID klienta a tajný klíč své desktopové aplikace Google Cloud (viz Nápověda).</translation>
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
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>Seznam stránek %1 neobsahuje žádnou adresu</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>Žádný soubor Sitemap z %1 nelze přečíst</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>Žádná stránka z %1 neleží na hostiteli klíče %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>%Ln soubor Sitemap nelze přečíst</numerusform>
            <numerusform>%Ln soubory Sitemap nelze přečíst</numerusform>
            <numerusform>%Ln souborů Sitemap nelze přečíst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>%Ln odstraněná adresa zadržena, dokud nepůjde přečíst každý soubor Sitemap</numerusform>
            <numerusform>%Ln odstraněné adresy zadrženy, dokud nepůjde přečíst každý soubor Sitemap</numerusform>
            <numerusform>%Ln odstraněných adres zadrženo, dokud nepůjde přečíst každý soubor Sitemap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>%Ln odstraněná adresa zadržena: je to víc než polovina toho, co %1 přijal. Pokud se web opravdu zmenšil, zapomeňte, co %1 přijal (Začít znovu, nebo zentaporix --forget), a spusťte běh znovu</numerusform>
            <numerusform>%Ln odstraněné adresy zadrženy: je to víc než polovina toho, co %1 přijal. Pokud se web opravdu zmenšil, zapomeňte, co %1 přijal (Začít znovu, nebo zentaporix --forget), a spusťte běh znovu</numerusform>
            <numerusform>%Ln odstraněných adres zadrženo: je to víc než polovina toho, co %1 přijal. Pokud se web opravdu zmenšil, zapomeňte, co %1 přijal (Začít znovu, nebo zentaporix --forget), a spusťte běh znovu</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>Chybí klíč IndexNow: Nástroje, Klíč IndexNow...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>Klíč IndexNow %1 není platný: klíč má 8 až 128 znaků z a-z, A-Z, 0-9 a &quot;-&quot; (vytvoří jej Nástroje, Klíč IndexNow...)</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>Adresu souboru s klíčem nelze sestavit z %1: %2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>Soubor s klíčem %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Soubor s klíčem %1 nenalezen (HTTP %2): nahrajte jej do kořene webu</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Soubor s klíčem %1 nelze přečíst (HTTP %2): nahrajte jej do kořene webu</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>Soubor s klíčem %1 nenalezen (HTTP %2): nahrajte jej na tuto adresu</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>Soubor s klíčem %1 nelze přečíst (HTTP %2): nahrajte jej na tuto adresu</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>Soubor s klíčem %1 je větší než 1 KiB: musí obsahovat jen klíč</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>Soubor s klíčem %1 neobsahuje klíč</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>Soubor s klíčem %1 obsahuje klíč</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>Kontroluje se soubor s klíčem IndexNow</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Čtou se stránky</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>Historie %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kdy</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>přijato (jeho poslední odeslání)</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>čeká na kvótu vyhledávače od</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>v indexu: %1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>mimo index: %1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>Záznam o této stránce nic neobsahuje.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>nové: %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>změněné: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>odstraněné: %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>beze změny: %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>neplatné UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>%n adresa za prvními %1 tohoto souboru Sitemap</numerusform>
            <numerusform>%n adresy za prvními %1 tohoto souboru Sitemap</numerusform>
            <numerusform>%n adres za prvními %1 tohoto souboru Sitemap</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>samotný index souborů Sitemap, který se čte jen jednou</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>soubor Sitemap, jehož adresa není http ani https</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>neplatná adresa: %1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>index souborů Sitemap uvnitř indexu souborů Sitemap, který se neprochází</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>%1 nabídnuto znovu</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>v indexu (%1)</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>mimo index: %1 (%2)</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>čeká od %1</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>přijato %1, nezkontrolováno</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Stránka</translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message>
        <source>Pages and index</source>
        <translation>Stránky a index</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Stránky</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Hledat:</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>Zobrazí stránky, jejichž adresa obsahuje tento text</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>&amp;Vyhledávač:</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>S&amp;tav:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Stránky</translation>
    </message>
    <message>
        <source>One row per page: its address, then its state for each engine</source>
        <translation>Jeden řádek na stránku: její adresa, pak její stav u každého vyhledávače</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historie...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>Vše, co záznam obsahuje o zvolené stránce</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportovat...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>Uloží zobrazené stránky do souboru CSV</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>Pokr&amp;ytí</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>Vyhle&amp;dávač:</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Pokrytí</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>Pro každý den, kolik stránek webu je v indexu vyhledávače, mimo něj, čeká a není zkontrolováno</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>Stránky a index %1</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>Libovolný vyhledávač</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>Libovolný stav</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>V indexu</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>Mimo index</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>Čeká na kvótu</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>Přijato, nezkontrolováno</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>Nepřijato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln stránka</numerusform>
            <numerusform>%Ln stránky</numerusform>
            <numerusform>%Ln stránek</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the pages</source>
        <translation>Export stránek</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>Web zatím nepokrývá žádný vyhledávač</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>Žádný běh zatím nespočítal pokrytí tohoto vyhledávače</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1: nastaveno, ale tento běh to nemůže přečíst (hledáno v: %2); uchovejte to pro běhy bez pracovní plochy (Nástroje, Účty…)</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>nové: %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>změněné: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>odstraněné: %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>beze změny: %1</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>v dávce %1 z %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>předtím přijata %Ln adresa</numerusform>
            <numerusform>předtím přijaty %Ln adresy</numerusform>
            <numerusform>předtím přijato %Ln adres</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>odesláno %1 z (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>přijata %Ln adresa</numerusform>
            <numerusform>přijaty %Ln adresy</numerusform>
            <numerusform>přijato %Ln adres</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>k odeslání: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>Selhalo %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>nic se nezměnilo</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>dávka %1 z %2, přijato %3 z %n adresy, %4</numerusform>
            <numerusform>dávka %1 z %2, přijato %3 z %n adres, %4</numerusform>
            <numerusform>dávka %1 z %2, přijato %3 z %n adres, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>Čeká se, jak vyhledávač požádal: %1 s</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>Odesílá se požadavek na %1</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>Přijímá se hlavička HTTP</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>Odesílá se požadavek HTTP</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>Odesílá se %1 bajtů dat</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>Přijímá se odpověď HTTP</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>Přijímá se %1 bajtů dat </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>Požadavek dokončen</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>%1 nabídnuto znovu</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>index načten, nic neodesláno</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>Kontrolují se stránky: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln stránka odeslána bez kontroly: %1</numerusform>
            <numerusform>%Ln stránky odeslány bez kontroly: %1</numerusform>
            <numerusform>%Ln stránek odesláno bez kontroly: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln stránka: obsah se změnil</numerusform>
            <numerusform>%Ln stránky: obsah se změnil</numerusform>
            <numerusform>%Ln stránek: obsah se změnil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln stránka neodeslána: lastmod se posunul, obsah stejný</numerusform>
            <numerusform>%Ln stránky neodeslány: lastmod se posunul, obsah stejný</numerusform>
            <numerusform>%Ln stránek neodesláno: lastmod se posunul, obsah stejný</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>Kontrolují se stránky: %1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>%Ln stránka s &lt;lastmod&gt; v budoucnosti</numerusform>
            <numerusform>%Ln stránky s &lt;lastmod&gt; v budoucnosti</numerusform>
            <numerusform>%Ln stránek s &lt;lastmod&gt; v budoucnosti</numerusform>
        </translation>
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
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>Naplánovaný běh (cron) nedosáhne na úložiště tajemství pracovní plochy: s touto volbou se přihlašovací údaje uchovají i v souboru, který můžete číst jen vy</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>Uchovat přihlašovací údaje i pro běhy bez pracovní plochy (c&amp;ron), v souboru jen pro vás</translation>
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
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>Klíč IndexNow má 8 až 128 znaků a obsahuje jen písmena a až z a A až Z, číslice 0 až 9 a „-“.</translation>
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
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>Zadejte svůj e-mail nebo e-mail správce webu</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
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
        <source>Enter your company&apos;s state</source>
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
        <source>Enter your company&apos;s zip code</source>
        <translation>Zadejte PSČ své firmy</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>Zadejte telefonní číslo své firmy</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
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
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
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
        <source>Choose the Site&apos;s Pages</source>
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
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>Všechny vyhledávače (%n adresa)</numerusform>
            <numerusform>Všechny vyhledávače (%n adresy)</numerusform>
            <numerusform>Všechny vyhledávače (%n adres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1 (%n adresa)</numerusform>
            <numerusform>%1 (%n adresy)</numerusform>
            <numerusform>%1 (%n adres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln stránka, %L1 na hostiteli klíče</numerusform>
            <numerusform>%Ln stránky, %L1 na hostiteli klíče</numerusform>
            <numerusform>%Ln stránek, %L1 na hostiteli klíče</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Stránky</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln stránka, %L1 na hostiteli klíče a adresa webu</numerusform>
            <numerusform>%Ln stránky, %L1 na hostiteli klíče a adresa webu</numerusform>
            <numerusform>%Ln stránek, %L1 na hostiteli klíče a adresa webu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>Vynecháno nebo nepřečteno (%Ln):</numerusform>
            <numerusform>Vynecháno nebo nepřečteno (%Ln):</numerusform>
            <numerusform>Vynecháno nebo nepřečteno (%Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Soubory Zentaporix (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>Soubory Sitemap a seznamy stránek (*.xml *.gz *.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>Každá stránka webu se stavem u každého vyhledávače a pokrytí každého vyhledávače v čase</translation>
    </message>
    <message>
        <source>Pages and inde&amp;x...</source>
        <translation>Stránky a inde&amp;x...</translation>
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
        <source>System: the desktop&apos;s language</source>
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
<context>
    <name>Webmaster</name>
    <message>
        <source>The site names no page list (Pages): the engine takes the site&apos;s addresses</source>
        <translation>Web neuvádí žádný seznam stránek (Stránky): vyhledávač přijímá adresy webu</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>Žádná stránka z %1 neleží na %2</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>odesláno %1, %2 čeká na zítřejší kvótu</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>kvóta na dnešek vyčerpána, %1 čeká na zítřejší kvótu</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>kvóta na dnešek vyčerpána</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>web %1 %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>Zadejte %1 (Nástroje, Účty…)</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>mimo %1</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Čtou se stránky</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>token OAuth Yandex</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>Vyberte hostitele Yandex pro tento web (Nástroje, Účty…)</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>hostitel Yandex %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>soubor Sitemap přidán</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>soubor Sitemap nepřidán: %1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>kvóta %1 denně</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln již ve frontě Yandexu k přeindexování</numerusform>
            <numerusform>%Ln již ve frontě Yandexu k přeindexování</numerusform>
            <numerusform>%Ln již ve frontě Yandexu k přeindexování</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>Přidává se soubor Sitemap</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>Zjišťuje se uživatel</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Zjišťuje se kvóta</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Odesílají se stránky</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>%Ln stránka od posledního běhu znovu procházena robotem Yandexu</numerusform>
            <numerusform>%Ln stránky od posledního běhu znovu procházeny robotem Yandexu</numerusform>
            <numerusform>%Ln stránek od posledního běhu znovu procházeno robotem Yandexu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>Robot Yandexu nemohl procházet %Ln stránku: ověřte, že ji robot dosáhne</numerusform>
            <numerusform>Robot Yandexu nemohl procházet %Ln stránky: ověřte, že je robot dosáhne</numerusform>
            <numerusform>Robot Yandexu nemohl procházet %Ln stránek: ověřte, že je robot dosáhne</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>úlohy opětovného procházení nepřečteny: %1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>Čtou se úlohy opětovného procházení: %1 z %2</translation>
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
        <source> (not verified)</source>
        <translation> (neověřeno)</translation>
    </message>
</context>
</TS>
