<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>Indiquez le site Baidu de ce site (Outils, Comptes…)</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>le jeton Baidu a circulé en clair (http), comme Baidu le documente</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>jeton Baidu</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu : pas sur le site</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu : adresse non valide</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Envoi des pages</translation>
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
        <translation>&amp;Jeton :</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu&apos;s search resource platform</source>
        <translation>Le jeton de la page de soumission par API de la plateforme de ressources de recherche de Baidu</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>S&amp;ite :</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>Le site tel que Baidu l&apos;a vérifié, par exemple www.example.com</translation>
    </message>
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>clé d&apos;API Bing</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>Choisissez le site Bing de ce site (Outils, Comptes…)</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>quota restant aujourd&apos;hui : %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Demande du quota</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Envoi des pages</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>Lecture de ce que Bing sait des pages : %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln page relue : %1 dans l&apos;index de Bing, %2 non</numerusform>
            <numerusform>%Ln pages relues : %1 dans l&apos;index de Bing, %2 non</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln page nouvellement dans l&apos;index de Bing</numerusform>
            <numerusform>%Ln pages nouvellement dans l&apos;index de Bing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>%Ln page sortie de l&apos;index de Bing depuis la dernière lecture</numerusform>
            <numerusform>%Ln pages sorties de l&apos;index de Bing depuis la dernière lecture</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>lectures arrêtées : %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln page laissée aux lectures de demain</numerusform>
            <numerusform>%Ln pages laissées aux lectures de demain</numerusform>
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
        <translation>Clé d&apos;&amp;API :</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>La clé d&apos;API de Bing Webmaster Tools (Paramètres, Accès à l&apos;API)</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>&amp;URL du site :</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>Le site tel que l&apos;écrit Bing Webmaster Tools, par exemple https://www.example.com/</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>Trouver les sites (&amp;n)</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>Liste les sites auxquels la clé donne accès</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>Le répertoire du programme %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>Le répertoire du programme %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>Le répertoire du programme %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts s&apos;emploie seul</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1 s&apos;emploie avec --submit</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget modifie le registre, ce que --dry-run ne fait pas</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>Délai d&apos;attente non valide : %1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages demande un fichier ou une adresse</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key demande un fichier</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>Utiliser DIR comme répertoire du programme (le catalogue, la configuration, Default.zpx et Report/).</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>Soumettre le site sans fenêtre à chaque moteur du catalogue, afficher une ligne par moteur, puis terminer. SITEFILE désigne les informations du site ; sans lui, Default.zpx est utilisé.</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>Avec --submit : une requête sans progrès pendant ce temps échoue (60 par défaut ; 0 attend aussi longtemps qu&apos;il faut).</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>Avec --submit : passer par ce proxy. Sans lui, le proxy réglé dans la fenêtre est utilisé, sinon https_proxy, http_proxy et no_proxy de l&apos;environnement.</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>Avec --submit : soumettre à ce moteur seulement ; avec --forget : oublier seulement ce que ce moteur a pris. NAME est la section du moteur ou son libellé, par exemple &quot;Bing (IndexNow)&quot;. Peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>Avec --submit : le sitemap, l&apos;index de sitemaps ou la liste texte des pages que reçoivent les moteurs IndexNow, à la place de celui du fichier de site ; sans --changed, exactement ces pages.</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>Avec --submit : le fichier de clé JSON du compte de service Google utilisé par les moteurs Google Search Console, à la place de celui du fichier de site ; seul son propriétaire peut le lire.</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>Avec --submit : n&apos;envoyer aux moteurs IndexNow que les pages qu&apos;ils n&apos;ont pas encore prises, celles dont le &lt;lastmod&gt; est postérieur à leur prise et celles disparues du sitemap, sauf si un sitemap ne peut pas être lu ou si elles dépassent la moitié de ce que le moteur a pris (alors --forget d&apos;abord).</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>Avec --submit ou --forget : afficher un objet JSON par ligne : ce qui a été oublié, un par moteur, un par adresse écartée ou sitemap illisible, un à la fin.</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>Avec --submit : vérifier le fichier de clé IndexNow et afficher ce qui serait envoyé à chaque moteur, sans soumettre. Code de sortie 0 si la vérification de la clé a réussi, sinon 1.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Afficher la version et terminer.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>Soumet un site web à de nombreux moteurs de recherche en une seule exécution.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>Code de sortie de --submit : 0 si chaque moteur a répondu OK, 1 si l&apos;un a échoué ou n&apos;a pas reçu tout ce qu&apos;il devait, 2 si l&apos;exécution n&apos;a pas pu se faire ou n&apos;a atteint aucun moteur, 130 si elle a été arrêtée par Ctrl+C.</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>Un %1 plus récent se trouve dans %2 ; le vôtre est conservé.</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>%n adresse oubliée que les moteurs ont prise pour %1</numerusform>
            <numerusform>%n adresses oubliées que les moteurs ont prises pour %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>%n adresse oubliée que %1 a prise pour %2</numerusform>
            <numerusform>%n adresses oubliées que %1 a prises pour %2</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>écartée %1 : %2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>le sitemap %1 ne peut pas être lu : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>%n adresse écartée ; voir %1</numerusform>
            <numerusform>%n adresses écartées ; voir %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>le fichier de site %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>le fichier de site %1 est un répertoire</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>le fichier de site %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1 n&apos;est pas un fichier de site</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>le site n&apos;a pas d&apos;URL, aucun registre de pages prises ne lui appartient donc</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>ne fonctionne pas : %1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>fonctionne</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>défini, non essayé : %1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>le catalogue %1 n&apos;a pas de moteur %2</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>rien n&apos;a été soumis : le catalogue %1 n&apos;a aucun moteur qui le puisse</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>Seul ou avec --google-key : lister l&apos;identifiant Google, la clé d&apos;API Bing, le jeton OAuth Yandex et le jeton Baidu (Outils, Comptes...), indiquer si chacun fonctionne encore, par un appel qui ne soumet rien, et où ils ont été cherchés. Code de sortie 1 si l&apos;un de ceux définis ne fonctionne pas.</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>cherchés dans : %1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export s&apos;emploie seul</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>Oublier quelles pages les moteurs ont prises pour le site (conservé dans Ledger.db), afin que la prochaine exécution les envoie toutes ; avec --submit, avant l&apos;exécution.</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>Afficher quelles pages les moteurs ont prises pour le site, une ligne chacune : le moteur, l&apos;adresse, quand il l&apos;a prise et le &lt;lastmod&gt; de la page alors, séparés par des tabulations, heures en UTC.</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status s&apos;emploie seul</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>Sans --submit, --forget, --accounts, --export ni --status, la fenêtre s&apos;ouvre, avec SITEFILE chargé s&apos;il est donné.</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>Avec --submit : ne pas demander aux moteurs ce que leur index contient des pages après les avoir reçues, ce qui dépense les inspections du jour.</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>Afficher, pour chaque moteur (ou ceux de --engine), combien de pages du site il a prises, combien l&apos;attendent et combien de celles qu&apos;il a inspectées sont dans son index, selon le registre ; avec --json, une ligne par moteur et une par page et moteur.</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check va avec --status</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>Avec --status : demander à chaque moteur qui renvoie son index (ceux de Google, de Bing et de Yandex où le catalogue indique InspectPages=1) ce qu&apos;il contient des pages du site, dans le quota du jour, sans rien soumettre ; affiche une ligne par moteur comme --submit, avec le même code de sortie.</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>aucun moteur vérifié : le catalogue %1 n&apos;en a aucun qui renvoie son index, ou aucun n&apos;a ses identifiants définis</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>Avec --submit : envoyer les pages sans vérifier chacune en ligne d&apos;abord (statut, redirection, noindex, canonique et robots.txt), comme le fait NoCheck=1 du fichier du site.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>Impossible de trouver le fichier d&apos;aide %1</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>connexion Google</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>Connectez-vous à Google (Outils, Comptes…) ou indiquez un fichier de clé de compte de service (--google-key)</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>Choisissez la propriété Google de ce site (Outils, Comptes…)</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>Le site ne nomme aucun sitemap (Pages) : Google lit le sitemap sur le site lui-même</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>Google lit un sitemap sur le site lui-même, pas dans le fichier %1 : publiez-le à %2 et donnez cette adresse comme pages du site</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1, inchangé depuis</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>soumis %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>pas encore téléchargé</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>téléchargé %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>en attente</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>%Ln erreur</numerusform>
            <numerusform>%Ln erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>%Ln avertissement</numerusform>
            <numerusform>%Ln avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>%Ln adresse listée</numerusform>
            <numerusform>%Ln adresses listées</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>Lecture de l&apos;index de sitemaps</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>Demande du statut du sitemap</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>Soumission du sitemap</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln page inspectée : %1 dans l&apos;index de Google, %2 non</numerusform>
            <numerusform>%Ln pages inspectées : %1 dans l&apos;index de Google, %2 non</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln page nouvellement dans l&apos;index de Google</numerusform>
            <numerusform>%Ln pages nouvellement dans l&apos;index de Google</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln page sortie de l&apos;index de Google depuis la dernière inspection</numerusform>
            <numerusform>%Ln pages sorties de l&apos;index de Google depuis la dernière inspection</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>inspections arrêtées : %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln page reste pour les inspections de demain</numerusform>
            <numerusform>%Ln pages restent pour les inspections de demain</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>Inspection des pages : %1 sur %2</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>bloquée par robots.txt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>canonique ailleurs</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason a page keeps itself out of Google&apos;s index, and how many pages it keeps out</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) kept out of Google&apos;s index by the page itself (%1)</source>
        <extracomment>%1 lists the reasons, such as &quot;noindex: 2, not found: 1&quot;</extracomment>
        <translation>
            <numerusform>%Ln page se tient elle-même hors de l&apos;index de Google (%1)</numerusform>
            <numerusform>%Ln pages se tiennent elles-mêmes hors de l&apos;index de Google (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>soumis à nouveau pour %Ln page que Google a trouvée ou explorée sans l&apos;indexer</numerusform>
            <numerusform>soumis à nouveau pour %Ln pages que Google a trouvées ou explorées sans les indexer</numerusform>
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
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>ID &amp;client OAuth :</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>L&apos;ID client de votre propre application de bureau Google Cloud (voir l&apos;aide)</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>&amp;Secret du client :</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>Se connecter avec &amp;Google</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>Clé du compte de ser&amp;vice :</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>Le fichier de clé JSON d&apos;un compte de service utilisateur de la propriété ; vide : le compte avec lequel vous êtes connecté</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>P&amp;ropriété :</translation>
    </message>
    <message>
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>La propriété du site dans la Search Console, par exemple https://www.example.com/ ou sc-domain:example.com</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lister</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>Soumettre &amp;chaque sitemap d&apos;un index de sitemaps</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>Indiquez d&apos;abord l&apos;ID client et le secret de votre application de bureau Google Cloud (voir l&apos;Aide).</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>En attente de Google dans votre navigateur…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>Choisir la clé du compte de service</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>Fichiers de clé (*.json);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas de rubrique %2.</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>La liste de pages %1 ne contient aucune adresse</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>Aucun sitemap de %1 n&apos;a pu être lu</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>Aucune page de %1 n&apos;est sur l&apos;hôte de la clé %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>%Ln sitemap n&apos;a pas pu être lu</numerusform>
            <numerusform>%Ln sitemaps n&apos;ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>%Ln adresse supprimée retenue jusqu&apos;à ce que chaque sitemap puisse être lu</numerusform>
            <numerusform>%Ln adresses supprimées retenues jusqu&apos;à ce que chaque sitemap puisse être lu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>%Ln adresse supprimée retenue : c&apos;est plus de la moitié de ce que %1 a pris. Si le site a vraiment rétréci, oubliez ce que %1 a pris (Recommencer, ou zentaporix --forget) et relancez</numerusform>
            <numerusform>%Ln adresses supprimées retenues : c&apos;est plus de la moitié de ce que %1 a pris. Si le site a vraiment rétréci, oubliez ce que %1 a pris (Recommencer, ou zentaporix --forget) et relancez</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>Aucune clé IndexNow : Outils, Clé IndexNow...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>La clé IndexNow %1 n&apos;est pas valide : une clé compte 8 à 128 caractères parmi a-z, A-Z, 0-9 et &quot;-&quot; (Outils, Clé IndexNow... en crée une)</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>L&apos;adresse du fichier de clé ne peut pas être formée à partir de %1 : %2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>Le fichier de clé %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Fichier de clé %1 introuvable (HTTP %2) : déposez-le à la racine du site</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>Le fichier de clé %1 ne peut pas être lu (HTTP %2) : déposez-le à la racine du site</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>Fichier de clé %1 introuvable (HTTP %2) : déposez-le à cette adresse</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>Le fichier de clé %1 ne peut pas être lu (HTTP %2) : déposez-le à cette adresse</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>Le fichier de clé %1 dépasse 1 Kio : il ne doit contenir que la clé</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>Le fichier de clé %1 ne contient pas la clé</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>Le fichier de clé %1 contient la clé</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>Vérification du fichier de clé IndexNow</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Lecture des pages</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>Historique de %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>prise (sa dernière soumission)</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>en attente du quota du moteur depuis</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>dans l&apos;index : %1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>hors de l&apos;index : %1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>Le registre ne contient rien de cette page.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>nouvelles : %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>modifiées : %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>supprimées : %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>inchangées : %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 non valide</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>%n adresse après les %1 premières de ce sitemap</numerusform>
            <numerusform>%n adresses après les %1 premières de ce sitemap</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>l&apos;index de sitemaps lui-même, lu une seule fois</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>un sitemap dont l&apos;adresse n&apos;est ni http ni https</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>adresse non valide : %1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>un index de sitemaps dans un index de sitemaps, qui n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>%1 proposées à nouveau</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>dans l&apos;index (%1)</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>hors de l&apos;index : %1 (%2)</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>en attente depuis %1</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>prise %1, non vérifiée</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message>
        <source>Pages and index</source>
        <translation>Pages et index</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Pages</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>Affiche les pages dont l&apos;adresse contient ce texte</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>&amp;Moteur :</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>É&amp;tat :</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>One row per page: its address, then its state for each engine</source>
        <translation>Une ligne par page : son adresse, puis son état pour chaque moteur</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>Tout ce que le registre contient de la page choisie</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>Enregistre les pages affichées dans un fichier CSV</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>Co&amp;uverture</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>Mo&amp;teur :</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>Pour chaque jour, combien de pages du site sont dans l&apos;index du moteur, hors de celui-ci, en attente et non vérifiées</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>Pages et index de %1</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>Tout moteur</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>Tout état</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>Dans l&apos;index</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>Hors de l&apos;index</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>En attente du quota</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>Prises, non vérifiées</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>Non prises</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln page</numerusform>
            <numerusform>%Ln pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the pages</source>
        <translation>Exporter les pages</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>Aucun moteur ne couvre encore le site</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>Aucune exécution n&apos;a encore compté la couverture de ce moteur</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1 : défini, mais cette exécution ne peut pas le lire (cherché dans : %2) ; conservez-le pour les exécutions sans bureau (Outils, Comptes…)</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>nouvelles : %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>modifiées : %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>supprimées : %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>inchangées : %1</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>au lot %1 sur %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>%Ln adresse prise avant</numerusform>
            <numerusform>%Ln adresses prises avant</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>%1 envoyées sur (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>%Ln adresse prise</numerusform>
            <numerusform>%Ln adresses prises</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>à envoyer : %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>Échec %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>rien n&apos;a changé</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>lot %1 sur %2, %3 sur %n adresse prises, %4</numerusform>
            <numerusform>lot %1 sur %2, %3 sur %n adresses prises, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>Attente demandée par le moteur : %1 s</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>Envoi de la requête à %1</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>Réception de l&apos;en-tête HTTP</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>Envoi de la requête HTTP</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>Envoi de %1 octets de données</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>Réception de la réponse HTTP</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>Réception de %1 octets de données </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>Requête terminée</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>%1 proposées à nouveau</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>index relu, rien envoyé</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>Vérification des pages : %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln page envoyée sans vérification : %1</numerusform>
            <numerusform>%Ln pages envoyées sans vérification : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln page : contenu modifié</numerusform>
            <numerusform>%Ln pages : contenu modifié</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln page non envoyée : lastmod déplacé, contenu identique</numerusform>
            <numerusform>%Ln pages non envoyées : lastmod déplacé, contenu identique</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>Vérification des pages : %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>%Ln page avec un &lt;lastmod&gt; dans le futur</numerusform>
            <numerusform>%Ln pages avec un &lt;lastmod&gt; dans le futur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Page d&apos;accueil de Zentaporix</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>Soumettez votre site web à de nombreux moteurs de recherche en une seule fois</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix pour Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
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
        <translation>Ce logiciel repose en partie sur le travail de Lucien Dabrowe.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>Zentaporix est un programme de soumission de sites web entièrement gratuit. Il soumet n&apos;importe quelle page de votre site aux principaux moteurs de recherche.</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Zentaporix étant gratuit, prenez un instant pour visiter les sponsors en haut de la fenêtre principale. Visiter le sponsor garantit que ce produit reste toujours GRATUIT.</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>Visiter le site web de Zentaporix</translation>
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
        <translation>Comptes</translation>
    </message>
    <message>
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>Une exécution planifiée (cron) n&apos;atteint pas le coffre de secrets du bureau : avec ceci, les identifiants sont aussi conservés dans un fichier que vous seul pouvez lire</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>Conserver aussi les identifiants pour les &amp;exécutions sans bureau (cron), dans un fichier à vous</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>Clé IndexNow</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>Les moteurs IndexNow n&apos;acceptent une soumission que si votre site fournit cette clé dans un fichier portant son nom. Enregistrez le fichier de clé et déposez-le à la racine de votre site web pour qu&apos;il soit lisible à l&apos;adresse https://votre-site/&lt;clé&gt;.txt.</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Clé :</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>Clé IndexNow</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>&amp;Générer une nouvelle clé</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>Enregistrer le &amp;fichier de clé...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>&amp;Vérifier le fichier de clé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save IndexNow Key File</source>
        <translation>Enregistrer le fichier de clé IndexNow</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>Déposez-le à %1</translation>
    </message>
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>Une clé IndexNow compte de 8 à 128 caractères et ne contient que les lettres a à z et A à Z, les chiffres 0 à 9 et « - ».</translation>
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
        <translation>Ouvrir le site web de Zentaporix</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>Instructions : saisissez quelques informations sur votre site, puis cliquez sur le bouton Page suivante</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>Saisissez l&apos;URL de votre site</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Enter the title of your site</source>
        <translation>Saisissez le titre de votre site</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>Saisissez une brève description de votre site</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots-clés :</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>Saisissez des mots-clés séparés par des virgules</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>Choisissez la catégorie la plus adaptée à votre site</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>Indiquez la langue principale de votre site</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Pages :</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>Un sitemap, un index de sitemaps ou une liste de vos pages (un fichier ou une adresse), soumis aux moteurs IndexNow</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>N&apos;envoyer aux moteurs IndexNow que les pages qu&apos;ils n&apos;ont pas encore reçues, modifiées ou supprimées</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>Envoyer seulement les pages &amp;modifiées</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>Oublier quelles pages les moteurs ont reçues, pour que la prochaine exécution les envoie toutes</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Personne à contacter</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>Saisissez votre nom ou celui du webmestre</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>Saisissez le nom de votre société</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>Saisissez votre adresse e-mail ou celle du webmestre</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
        <translation>Saisissez l&apos;adresse de votre société</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>Saisissez la ville où se trouve votre société</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Enter your company&apos;s state</source>
        <translation>Saisissez la région de votre société</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>Saisissez le pays de votre société</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Enter your company&apos;s zip code</source>
        <translation>Saisissez le code postal de votre société</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>Saisissez le numéro de téléphone de votre société</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
        <translation>Saisissez le numéro de fax de votre société</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>&amp;Charger depuis le disque...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>Charger les informations du site depuis le disque</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>&amp;Enregistrer sur le disque...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>Enregistrer les informations du site sur le disque</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>Instructions : choisissez les moteurs de recherche auxquels soumettre le site, puis cliquez sur le bouton Page suivante.</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>Liste des moteurs de recherche</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>Moteurs de recherche à qui soumettre</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>Cochez les moteurs qui reçoivent le site ; l&apos;exécution soumet à ceux qui sont cochés</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>Choisissez les moteurs de recherche auxquels soumettre votre site</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>Sélectionner tous les moteurs de la liste</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>Tout &amp;désélectionner</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>Désélectionner tous les moteurs de la liste</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>Visiter la page d&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>Visiter la page d&apos;accueil d&apos;un moteur de recherche</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>Visiter la page d&apos;a&amp;jout d&apos;URL</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>Visiter la page d&apos;ajout d&apos;URL d&apos;un moteur de recherche</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>Les moteurs IndexNow transmettent chaque adresse reçue à tous les autres : un seul d&apos;entre eux suffit.</translation>
    </message>
    <message>
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>Avant la première exécution, créez la clé du site avec Outils, Clé IndexNow... et déposez le fichier de clé sur le site.</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>Un moteur marqué (Category) classe le site dans une catégorie qui lui est propre : vérifiez le choix sous la liste.</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Aller à la page précédente</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>Soumettre</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>État de l&apos;exécution</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>Pas encore soumis.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>Une ligne par moteur : son nom, son état et la réponse qu&apos;il a donnée</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>&amp;Soumettre maintenant</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>Soumettre votre site maintenant</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>Arrêter tout le traitement</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Pa&amp;sser</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>Passer le traitement en cours</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>Voir le &amp;journal...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>Voir le fichier journal</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>Voir la réponse du ser&amp;veur</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>Voir la réponse du serveur</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>Ouvrir le journal d&apos;une exécution précédente</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>Exéc&amp;utions précédentes</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>Soumission &amp;manuelle</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>Cliquez ici pour continuer la soumission</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>Instructions : Google, Bing, Yandex, Baidu, Naver et Seznam reçoivent les sites par leurs consoles pour webmestres. Choisissez-en une, cliquez sur le bouton Soumettre maintenant et suivez les instructions.</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>Moteurs à soumission manuelle</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>Choisissez un moteur de recherche puis cliquez sur le bouton Soumettre maintenant</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>Soumettre votre site manuellement</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>Visiter la page d&apos;accueil du moteur de recherche</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>Soumission manuelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>Générateur de balises &amp;META...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>&amp;Clé IndexNow...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>C&amp;omptes...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>Serveur &amp;proxy...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>&amp;Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>Site web de &amp;Zentaporix</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>Choisissez un moteur de recherche</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>Le fichier de site %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>Moteurs de recherche</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>Réponses des serveurs</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>Voulez-vous soumettre votre site web maintenant ?</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>Soumission...</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>Soumission</translation>
    </message>
    <message>
        <source>%1: %2 OK, %3 failed</source>
        <translation>%1 : %2 OK, %3 en échec</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>Voulez-vous voir le fichier journal ?</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>Arrêter la soumission ?</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1 n&apos;existe pas encore : une exécution l&apos;écrit.</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>Aucun programme n&apos;a pu être lancé pour ouvrir %1.</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>(aucun site)</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — %3 OK, %4 en échec</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Aucune exécution pour le moment</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>Charger les informations du site</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>Enregistrer les informations du site</translation>
    </message>
    <message>
        <source>Choose the Site&apos;s Pages</source>
        <translation>Choisir les pages du site</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>Lu depuis l&apos;adresse à chaque exécution</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture...</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>Le site n&apos;a pas encore d&apos;URL</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>Aucun moteur n&apos;a encore reçu de pages de %1</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>Tous les moteurs (l&apos;historique est illisible)</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>tous les moteurs</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>Oublier quelles pages %1 a reçues pour %2 ? La prochaine exécution les enverra toutes à nouveau.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>Tous les moteurs (%n adresse)</numerusform>
            <numerusform>Tous les moteurs (%n adresses)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1 (%n adresse)</numerusform>
            <numerusform>%1 (%n adresses)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln page, %L1 sur l&apos;hôte de la clé</numerusform>
            <numerusform>%Ln pages, %L1 sur l&apos;hôte de la clé</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln page, %L1 sur l&apos;hôte de la clé et l&apos;adresse du site</numerusform>
            <numerusform>%Ln pages, %L1 sur l&apos;hôte de la clé et l&apos;adresse du site</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>Omises ou non lues (%Ln) :</numerusform>
            <numerusform>Omises ou non lues (%Ln) :</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Fichiers Zentaporix (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>Sitemaps et listes de pages (*.xml *.gz *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>Chaque page du site avec son état pour chaque moteur, et la couverture de chaque moteur au fil du temps</translation>
    </message>
    <message>
        <source>Pages and inde&amp;x...</source>
        <translation>Pages et inde&amp;x...</translation>
    </message>
</context>
<context>
    <name>TFormMeta</name>
    <message>
        <source>META Tag Generator</source>
        <translation>Générateur de balises META</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>Vérifiez que votre page a les balises META Keywords et Description avant de la soumettre aux moteurs de recherche.</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>Mots-clés et description</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots-clés :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>Générer la balise META</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>Balise META</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>Cliquez sur Générer la balise META puis sur Copier la balise META dans le presse-papiers. Ouvrez votre éditeur HTML pour l&apos;insérer après la balise &lt;HEAD&gt;.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>Copier la balise META dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>Saisissez des mots-clés dans la zone Mots-clés.</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>Saisissez une brève description de votre site dans la zone Description.</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>Serveur proxy</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Adresse du proxy :</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Port du proxy :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>&amp;Langue de la fenêtre :</translation>
    </message>
    <message>
        <source>System: the desktop&apos;s language</source>
        <translation>Système : la langue du bureau</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>La nouvelle langue apparaît au prochain démarrage.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>Webmaster</name>
    <message>
        <source>The site names no page list (Pages): the engine takes the site&apos;s addresses</source>
        <translation>Le site ne nomme aucune liste de pages (Pages) : le moteur prend les adresses du site</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>Aucune page de %1 n&apos;est sur %2</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>%1 envoyées, %2 attendent le quota de demain</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>quota du jour épuisé, %1 attendent le quota de demain</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>quota du jour épuisé</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>le site %1 %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>Indiquez : %1 (Outils, Comptes…)</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>pas sur %1</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Lecture des pages</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>jeton OAuth Yandex</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>Choisissez l&apos;hôte Yandex de ce site (Outils, Comptes…)</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>l&apos;hôte Yandex %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>sitemap ajouté</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>sitemap non ajouté : %1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>quota de %1 par jour</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln déjà dans la file d&apos;exploration de Yandex</numerusform>
            <numerusform>%Ln déjà dans la file d&apos;exploration de Yandex</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>Ajout du sitemap</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>Demande de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Demande du quota</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Envoi des pages</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>%Ln page réexplorée par le robot de Yandex depuis la dernière exécution</numerusform>
            <numerusform>%Ln pages réexplorées par le robot de Yandex depuis la dernière exécution</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>Le robot de Yandex n&apos;a pas pu explorer %Ln page : vérifiez que le robot peut l&apos;atteindre</numerusform>
            <numerusform>Le robot de Yandex n&apos;a pas pu explorer %Ln pages : vérifiez que le robot peut les atteindre</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>tâches de réexploration non lues : %1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>Lecture des tâches de réexploration : %1 sur %2</translation>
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
        <translation>Jeton &amp;OAuth :</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>Un jeton Yandex OAuth donnant accès à Yandex Webmaster</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>Le site parmi les hôtes de votre compte Yandex Webmaster</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>Trouver les hô&amp;tes</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>Liste les hôtes auxquels le jeton donne accès</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation> (non vérifié)</translation>
    </message>
</context>
</TS>
