<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>Indique el sitio de Baidu para este sitio (Herramientas, Cuentas…)</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>el token de Baidu viajó sin cifrar (http), como lo documenta Baidu</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>token de Baidu</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu: no está en el sitio</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu: no es una dirección válida</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Enviando las páginas</translation>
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
        <translation>El token de la página de envío por API de la plataforma de recursos de búsqueda de Baidu</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>Sitio (&amp;a):</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>El sitio tal como Baidu lo verificó, como www.example.com</translation>
    </message>
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>clave de API de Bing</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>Elija el sitio de Bing para este sitio (Herramientas, Cuentas…)</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>cuota restante hoy: %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Consultando la cuota</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Enviando las páginas</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>Leyendo lo que Bing sabe de las páginas: %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln página leída: %1 en el índice de Bing, %2 no</numerusform>
            <numerusform>%Ln páginas leídas: %1 en el índice de Bing, %2 no</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln página nueva en el índice de Bing</numerusform>
            <numerusform>%Ln páginas nuevas en el índice de Bing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>%Ln página salió del índice de Bing desde la última lectura</numerusform>
            <numerusform>%Ln páginas salieron del índice de Bing desde la última lectura</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>lecturas detenidas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln página queda para las lecturas de mañana</numerusform>
            <numerusform>%Ln páginas quedan para las lecturas de mañana</numerusform>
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
        <translation>Clave de AP&amp;I:</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>La clave de API de Bing Webmaster Tools (Configuración, Acceso a la API)</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>&amp;URL del sitio:</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>El sitio tal como lo escribe Bing Webmaster Tools, como https://www.example.com/</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>Buscar siti&amp;os</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>Lista los sitios a los que llega la clave</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>No se puede crear el directorio del programa %1.</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>El directorio del programa %1 no existe.</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>No se puede leer el directorio del programa %1.</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts va solo</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1 va con --submit</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget cambia el registro, cosa que --dry-run no hace</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>Tiempo de espera no válido: %1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages necesita un archivo o una dirección</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key necesita un archivo</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>Usar DIR como directorio del programa (el catálogo, la configuración, Default.zpx y Report/).</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>Enviar el sitio sin ventana a todos los buscadores del catálogo, imprimir una línea por buscador y terminar. SITEFILE indica la información del sitio; sin él se usa Default.zpx.</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>Con --submit: una solicitud sin progreso durante este tiempo falla (60 por defecto; 0 espera lo que haga falta).</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>Con --submit: enviar a través de este proxy. Sin él se usa el proxy configurado en la ventana, o si no https_proxy, http_proxy y no_proxy del entorno.</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>Con --submit: enviar solo a este buscador; con --forget: olvidar solo lo que aceptó este buscador. NAME es la sección del buscador o su título, como &quot;Bing (IndexNow)&quot;. Puede indicarse más de una vez.</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>Con --submit: el sitemap, índice de sitemaps o lista de texto de las páginas que reciben los buscadores IndexNow, en lugar del del archivo del sitio; sin --changed, exactamente esas páginas.</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>Con --submit: el archivo de clave JSON de la cuenta de servicio de Google que usan los buscadores de Google Search Console, en lugar del del archivo del sitio; solo su propietario puede leerlo.</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>Con --submit: enviar a los buscadores IndexNow solo las páginas que aún no han aceptado, aquellas cuyo &lt;lastmod&gt; es posterior a cuando las aceptaron y las que ya no están en el sitemap, salvo que un sitemap no pueda leerse o sean más de la mitad de lo que aceptó el buscador (entonces primero --forget).</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>Con --submit o --forget: imprimir un objeto JSON por línea: lo olvidado, uno por buscador, uno por dirección omitida o sitemap que no se puede leer, uno al final.</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>Con --submit: comprobar el archivo de clave de IndexNow e imprimir lo que se enviaría a cada buscador, sin enviar. Estado de salida 0 si la comprobación de la clave fue correcta, si no 1.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y terminar.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostrar la versión y terminar.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>Envía un sitio web a muchos buscadores en una sola ejecución.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>Estado de salida de --submit: 0 si todos los buscadores respondieron OK, 1 si alguno falló o no recibió todo lo que debía, 2 si la ejecución no pudo hacerse o no llegó a ningún buscador, 130 si se detuvo con Ctrl+C.</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>Hay un %1 más reciente en %2; se conserva el suyo.</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>Olvidada %n dirección que los buscadores aceptaron para %1</numerusform>
            <numerusform>Olvidadas %n direcciones que los buscadores aceptaron para %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>Olvidada %n dirección que %1 aceptó para %2</numerusform>
            <numerusform>Olvidadas %n direcciones que %1 aceptó para %2</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>omitida %1: %2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>no se puede leer el sitemap %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>%n dirección omitida; véase %1</numerusform>
            <numerusform>%n direcciones omitidas; véase %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>el archivo del sitio %1 no existe</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>el archivo del sitio %1 es un directorio</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>no se puede leer el archivo del sitio %1</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1 no es un archivo de sitio</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>el sitio no tiene URL, así que no le corresponde ningún registro de páginas aceptadas</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>no configurado</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>no funciona: %1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>funciona</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>configurado, sin probar: %1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>el catálogo %1 no tiene el buscador %2</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>no se envió a ningún buscador: el catálogo %1 no tiene ninguno que pueda recibirlo</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>Solo o con --google-key: listar la credencial de Google, la clave de API de Bing, el token OAuth de Yandex y el token de Baidu (Herramientas, Cuentas...), si cada uno sigue funcionando, con una llamada que no envía nada, y dónde se buscaron. Estado de salida 1 cuando uno configurado no funciona.</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>buscados en: %1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export va solo</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>Olvidar qué páginas del sitio aceptaron los buscadores (guardado en Ledger.db), para que la próxima ejecución las envíe todas; con --submit, antes de la ejecución.</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>Mostrar qué páginas del sitio aceptaron los buscadores, una línea cada una: el buscador, la dirección, cuándo la aceptó y el &lt;lastmod&gt; de la página entonces, separados por tabuladores, horas en UTC.</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status va solo</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>Sin --submit, --forget, --accounts, --export ni --status se abre la ventana, con SITEFILE cargado si se indica.</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>Con --submit: no preguntar a los buscadores qué tiene su índice de las páginas tras recibirlas, lo que gasta las inspecciones del día.</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>Mostrar, para cada buscador (o los de --engine), cuántas páginas del sitio aceptó, cuántas esperan por él y cuántas de las que inspeccionó están en su índice, según el registro; con --json, una línea por buscador y una por página y buscador.</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check va con --status</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>Con --status: preguntar a cada buscador que devuelve su índice (los de Google, Bing y Yandex donde el catálogo dice InspectPages=1) qué contiene de las páginas del sitio, dentro de la cuota del día, sin enviar nada; muestra una línea por buscador como --submit, con el mismo estado de salida.</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>no se comprobó ningún buscador: el catálogo %1 no tiene ninguno que devuelva su índice, o ninguno tiene su credencial configurada</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>Con --submit: enviar las páginas sin comprobar antes cada una en línea (estado, redirección, noindex, canónica y robots.txt), como hace NoCheck=1 del archivo del sitio.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>No se encuentra el archivo de ayuda %1</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>inicio de sesión de Google</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>Inicie sesión en Google (Herramientas, Cuentas…) o indique un archivo de clave de cuenta de servicio (--google-key)</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>Elija la propiedad de Google para este sitio (Herramientas, Cuentas…)</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>El sitio no indica ningún sitemap (Páginas): Google lee el sitemap del propio sitio</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>Google lee el sitemap del propio sitio, no del archivo %1: publíquelo en %2 e indique esa dirección como páginas del sitio</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1, sin cambios desde entonces</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>enviado %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>aún no descargado</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>descargado %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>pendiente</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>%Ln error</numerusform>
            <numerusform>%Ln errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>%Ln advertencia</numerusform>
            <numerusform>%Ln advertencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>%Ln dirección listada</numerusform>
            <numerusform>%Ln direcciones listadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>Leyendo el índice de sitemaps</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>Consultando el estado del sitemap</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>Enviando el sitemap</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln página inspeccionada: %1 en el índice de Google, %2 no</numerusform>
            <numerusform>%Ln páginas inspeccionadas: %1 en el índice de Google, %2 no</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>%Ln página nueva en el índice de Google</numerusform>
            <numerusform>%Ln páginas nuevas en el índice de Google</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>%Ln página salió del índice de Google desde la última inspección</numerusform>
            <numerusform>%Ln páginas salieron del índice de Google desde la última inspección</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>inspecciones detenidas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>%Ln página queda para las inspecciones de mañana</numerusform>
            <numerusform>%Ln páginas quedan para las inspecciones de mañana</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>Inspeccionando las páginas: %1 de %2</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>bloqueada por robots.txt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>canónica en otra dirección</translation>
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
            <numerusform>%Ln página se excluye a sí misma del índice de Google (%1)</numerusform>
            <numerusform>%Ln páginas se excluyen a sí mismas del índice de Google (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>enviado de nuevo por %Ln página que Google encontró o rastreó y no indexó</numerusform>
            <numerusform>enviado de nuevo por %Ln páginas que Google encontró o rastreó y no indexó</numerusform>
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
        <translation>Sin iniciar sesión</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>ID de &amp;cliente OAuth:</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>El ID de cliente de su propia aplicación de escritorio de Google Cloud (vea la Ayuda)</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>&amp;Secreto del cliente:</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>&amp;Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>Cerrar sesi&amp;ón</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>Cla&amp;ve de la cuenta de servicio:</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>El archivo de clave JSON de una cuenta de servicio que es usuaria de la propiedad; vacío: la cuenta con la que inició sesión</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>&amp;Propiedad:</translation>
    </message>
    <message>
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>La propiedad del sitio en Search Console, como https://www.example.com/ o sc-domain:example.com</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Listar</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>Enviar cada sitemap de un índice de sitemaps por s&amp;eparado</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>Indique primero el ID de cliente y el secreto de su aplicación de escritorio de Google Cloud (vea la Ayuda).</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>Esperando a Google en su navegador…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>Elija la clave de la cuenta de servicio</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>Archivos de clave (*.json);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>El archivo de ayuda %1 no tiene el tema %2.</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>La lista de páginas %1 no contiene ninguna dirección</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>No se pudo leer ningún sitemap de %1</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>Ninguna página de %1 está en el host de la clave %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>no se pudo leer %Ln sitemap</numerusform>
            <numerusform>no se pudieron leer %Ln sitemaps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>%Ln dirección eliminada retenida hasta que se puedan leer todos los sitemaps</numerusform>
            <numerusform>%Ln direcciones eliminadas retenidas hasta que se puedan leer todos los sitemaps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>%Ln dirección eliminada retenida: es más de la mitad de lo que aceptó %1. Si el sitio realmente se redujo, olvide lo que aceptó %1 (Empezar de nuevo, o zentaporix --forget) y vuelva a ejecutar</numerusform>
            <numerusform>%Ln direcciones eliminadas retenidas: es más de la mitad de lo que aceptó %1. Si el sitio realmente se redujo, olvide lo que aceptó %1 (Empezar de nuevo, o zentaporix --forget) y vuelva a ejecutar</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>No hay clave de IndexNow: Herramientas, Clave de IndexNow...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>La clave de IndexNow %1 no es válida: una clave tiene de 8 a 128 caracteres de a-z, A-Z, 0-9 y &quot;-&quot; (Herramientas, Clave de IndexNow... crea una)</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>No se puede formar la dirección del archivo de clave a partir de %1: %2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de clave %1: %2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>No se encontró el archivo de clave %1 (HTTP %2): súbalo a la raíz del sitio</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>No se puede leer el archivo de clave %1 (HTTP %2): súbalo a la raíz del sitio</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>No se encontró el archivo de clave %1 (HTTP %2): súbalo a esa dirección</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>No se puede leer el archivo de clave %1 (HTTP %2): súbalo a esa dirección</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>El archivo de clave %1 ocupa más de 1 KiB: debe contener solo la clave</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>El archivo de clave %1 no contiene la clave</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>El archivo de clave %1 contiene la clave</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>Comprobando el archivo de clave de IndexNow</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Leyendo las páginas</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>Historial de %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>aceptada (su último envío)</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>esperando la cuota del buscador desde</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>en el índice: %1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>fuera del índice: %1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>El registro no contiene nada de esta página.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>nuevas: %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>actualizadas: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>eliminadas: %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>sin cambios: %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 no válido</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>%n dirección después de las primeras %1 de este sitemap</numerusform>
            <numerusform>%n direcciones después de las primeras %1 de este sitemap</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>el propio índice de sitemaps, que se lee una sola vez</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>un sitemap cuya dirección no es http ni https</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>dirección no válida: %1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>un índice de sitemaps dentro de otro índice de sitemaps, que no se sigue</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>%1 ofrecidas de nuevo</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>en el índice (%1)</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>fuera del índice: %1 (%2)</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>esperando desde %1</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>aceptada %1, sin comprobar</translation>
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
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>Muestra las páginas cuya dirección contiene este texto</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>B&amp;uscador:</translation>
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
        <translation>Una fila por página: su dirección y luego su estado en cada buscador</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>Todo lo que el registro contiene de la página elegida</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>Guarda las páginas mostradas en un archivo CSV</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>Co&amp;bertura</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>Busca&amp;dor:</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>Para cada día, cuántas páginas del sitio están en el índice del buscador, fuera de él, en espera y sin comprobar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>Páginas e índice de %1</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>Cualquier buscador</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>Cualquier estado</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>En el índice</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>Fuera del índice</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>Esperando la cuota</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>Aceptadas, sin comprobar</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>No aceptadas</translation>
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
        <translation>Exportar las páginas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>Ningún buscador cubre aún el sitio</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>Ninguna ejecución ha contado aún la cobertura de este buscador</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1: configurado, pero esta ejecución no puede leerlo (buscado en: %2); guárdelo para ejecuciones sin escritorio (Herramientas, Cuentas…)</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>nuevas: %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>actualizadas: %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>eliminadas: %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>sin cambios: %1</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>en el lote %1 de %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>%Ln dirección aceptada antes</numerusform>
            <numerusform>%Ln direcciones aceptadas antes</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>enviadas %1 de (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>%Ln dirección aceptada</numerusform>
            <numerusform>%Ln direcciones aceptadas</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>por enviar: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>Falló %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>nada ha cambiado</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>lote %1 de %2, %3 de %n dirección aceptadas, %4</numerusform>
            <numerusform>lote %1 de %2, %3 de %n direcciones aceptadas, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>Esperando como pidió el buscador: %1 s</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>Enviando la solicitud a %1</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>Recibiendo la cabecera HTTP</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>Enviando la solicitud HTTP</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>Enviando %1 bytes de datos</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>Recibiendo la respuesta HTTP</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>Recibiendo %1 bytes de datos </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>Solicitud terminada</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>%1 ofrecidas de nuevo</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>índice leído, nada enviado</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>Comprobando las páginas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln página enviada sin comprobar: %1</numerusform>
            <numerusform>%Ln páginas enviadas sin comprobar: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln página: contenido cambiado</numerusform>
            <numerusform>%Ln páginas: contenido cambiado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln página no enviada: lastmod movido, mismo contenido</numerusform>
            <numerusform>%Ln páginas no enviadas: lastmod movido, mismo contenido</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>Comprobando las páginas: %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>%Ln página con un &lt;lastmod&gt; en el futuro</numerusform>
            <numerusform>%Ln páginas con un &lt;lastmod&gt; en el futuro</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Página de inicio de Zentaporix</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>Envíe su sitio web a muchos buscadores en una sola ejecución</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix para Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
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
        <translation>Este software se basa en parte en el trabajo de Lucien Dabrowe.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>Zentaporix es un programa totalmente gratuito para enviar sitios web. Envía cualquier página de su sitio web a los principales buscadores.</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Como Zentaporix es gratuito, dedique un momento a visitar a los patrocinadores de la parte superior de la ventana principal. Visitar al patrocinador hará que este producto siga siendo GRATUITO.</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>Visitar el sitio web de Zentaporix</translation>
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
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>Una ejecución programada (cron) no llega al almacén de secretos del escritorio: con esto, las credenciales también se guardan en un archivo que solo usted puede leer</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>Guardar también las credenciales para ejecuciones sin escritorio (c&amp;ron), en un archivo solo suyo</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>Clave de IndexNow</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>Los buscadores de IndexNow solo aceptan un envío cuando su sitio sirve esta clave en un archivo con su nombre. Guarde el archivo de clave y súbalo a la raíz de su sitio web para que pueda leerse en https://su-sitio/&lt;clave&gt;.txt.</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Clave:</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>Clave de IndexNow</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>&amp;Generar una clave nueva</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>Guardar el &amp;archivo de clave...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>&amp;Comprobar el archivo de clave</translation>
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
        <translation>Guardar el archivo de clave de IndexNow</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>Súbalo a %1</translation>
    </message>
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>Una clave de IndexNow tiene de 8 a 128 caracteres y solo contiene las letras de la a a la z y de la A a la Z, las cifras del 0 al 9 y «-».</translation>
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
        <translation>Abrir el sitio web de Zentaporix</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>Instrucciones: introduzca algunos datos de su sitio y pulse el botón Página siguiente</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>Sitio</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>Introduzca la URL de su sitio</translation>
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
        <translation>Introduzca el título de su sitio</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>Introduzca una breve descripción de su sitio</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>Introduzca palabras clave separadas por comas</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>Elija la categoría más adecuada para su sitio</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>Indique el idioma principal de su sitio</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>Un sitemap, un índice de sitemaps o una lista de sus páginas (un archivo o una dirección) que se envía a los buscadores de IndexNow</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>Enviar a los buscadores de IndexNow solo las páginas que aún no han recibido, las modificadas o las eliminadas</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>Enviar solo páginas &amp;modificadas</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>Olvidar qué páginas recibieron los buscadores, para que la próxima ejecución las envíe todas</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>&amp;Empezar de nuevo</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Persona de contacto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>Introduzca su nombre o el del webmaster</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>Introduzca el nombre de su empresa</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>Introduzca su correo electrónico o el del webmaster</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
        <translation>Introduzca la dirección de su empresa</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>Introduzca la ciudad donde está su empresa</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Provincia:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s state</source>
        <translation>Introduzca la provincia o el estado de su empresa</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>Introduzca el país de su empresa</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s zip code</source>
        <translation>Introduzca el código postal de su empresa</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>Introduzca el teléfono de su empresa</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
        <translation>Introduzca el fax de su empresa</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>&amp;Cargar del disco...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>Cargar los datos del sitio desde el disco</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>&amp;Guardar en disco...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>Guardar los datos del sitio en el disco</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>Instrucciones: elija los buscadores a los que quiere enviar el sitio y pulse el botón Página siguiente.</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>Lista de buscadores</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>Buscadores a los que enviar</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>Marque los buscadores que reciben el sitio; la ejecución envía a los marcados</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>Elija los buscadores a los que quiere enviar su sitio</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>Seleccionar &amp;todos</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>Seleccionar todos los buscadores de la lista</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>&amp;Quitar selección</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>Quitar la selección de todos los buscadores de la lista</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>&amp;Visitar la página de inicio</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>Visitar la página de inicio de un buscador</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>Visitar la página para &amp;añadir URL</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>Visitar la página para añadir URL de un buscador</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>Los buscadores de IndexNow comparten entre sí cada dirección que reciben: basta con uno de ellos.</translation>
    </message>
    <message>
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>Antes de la primera ejecución, cree la clave del sitio con Herramientas, Clave de IndexNow... y suba el archivo de clave al sitio.</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>Un buscador marcado con (Category) clasifica el sitio en una categoría propia: revise la elección bajo la lista.</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>Página a&amp;nterior</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Ir a la página anterior</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>Enviar sitio</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado de la ejecución</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>Aún no enviado.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>Una fila por buscador: su nombre, su estado y la respuesta que dio</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>&amp;Enviar ahora</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>Enviar su sitio ahora</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>Detener todo el proceso</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>Omitir el proceso actual</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>Ver el &amp;registro...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>Ver el archivo de registro</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>Ver la respuesta del ser&amp;vidor</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>Ver la respuesta del servidor</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>Abrir el registro de una ejecución anterior</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>Ejecuciones anter&amp;iores</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>Envío &amp;manual</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>Pulse aquí para seguir enviando</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>Instrucciones: Google, Bing, Yandex, Baidu, Naver y Seznam reciben sitios a través de sus consolas para webmasters. Elija una, pulse el botón Enviar ahora y siga las instrucciones.</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>Buscadores con envío manual</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>Elija un buscador y pulse el botón Enviar ahora</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>Enviar su sitio manualmente</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>Visitar la página de inicio del buscador</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>Envío manual</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>Generador de etiquetas &amp;META...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>&amp;Clave de IndexNow...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>C&amp;uentas...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>Configurar el servidor &amp;proxy...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>&amp;Contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>Sitio web de &amp;Zentaporix</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>Elija un buscador</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>El archivo del sitio %1 no existe.</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>Buscadores</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>Respuestas del servidor</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>¿Quiere enviar su sitio web ahora?</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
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
        <translation>%1: %2 correctos, %3 fallidos</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>¿Quiere ver el archivo de registro?</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>¿Detener el envío?</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1 aún no existe: lo escribe una ejecución.</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>No se pudo iniciar ningún programa para abrir %1.</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>(sin sitio)</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — %3 correctos, %4 fallidos</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>Aún no hay ejecuciones</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>Cargar los datos del sitio</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>Guardar los datos del sitio</translation>
    </message>
    <message>
        <source>Choose the Site&apos;s Pages</source>
        <translation>Elegir las páginas del sitio</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>Se lee de la dirección en cada ejecución</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>El sitio aún no tiene URL</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>Ningún buscador ha recibido aún páginas de %1</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>Todos los buscadores (no se puede leer el registro)</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>todos los buscadores</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>¿Olvidar qué páginas recibió %1 para %2? La próxima ejecución las enviará todas de nuevo.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>Todos los buscadores (%n dirección)</numerusform>
            <numerusform>Todos los buscadores (%n direcciones)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1 (%n dirección)</numerusform>
            <numerusform>%1 (%n direcciones)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln página, %L1 en el host de la clave</numerusform>
            <numerusform>%Ln páginas, %L1 en el host de la clave</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln página, %L1 en el host de la clave y la dirección del sitio</numerusform>
            <numerusform>%Ln páginas, %L1 en el host de la clave y la dirección del sitio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>Omitidas o no leídas (%Ln):</numerusform>
            <numerusform>Omitidas o no leídas (%Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Archivos de Zentaporix (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>Sitemaps y listas de páginas (*.xml *.gz *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>Cada página del sitio con su estado en cada buscador, y la cobertura de cada buscador a lo largo del tiempo</translation>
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
        <translation>Generador de etiquetas META</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>Asegúrese de que su página tenga las etiquetas META Keywords y Description antes de enviarla a los buscadores.</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>Palabras clave y descripción</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>Generar etiqueta META</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>Etiqueta META</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>Pulse Generar etiqueta META y luego Copiar etiqueta META al portapapeles. Abra su editor de HTML para insertarla después de la etiqueta &lt;HEAD&gt;.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>Copiar etiqueta META al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>Introduzca algunas palabras clave en el cuadro Palabras clave.</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>Introduzca una breve descripción de su sitio en el cuadro Descripción.</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>Servidor proxy</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>Dirección del proxy:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Puerto del proxy:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>&amp;Idioma de la ventana:</translation>
    </message>
    <message>
        <source>System: the desktop&apos;s language</source>
        <translation>Sistema: el idioma del escritorio</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>El nuevo idioma se verá en el próximo inicio.</translation>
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
        <translation>El sitio no indica ninguna lista de páginas (Páginas): el buscador acepta las direcciones del sitio</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>Ninguna página de %1 está en %2</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>enviadas %1, %2 esperan la cuota de mañana</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>cuota de hoy agotada, %1 esperan la cuota de mañana</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>cuota de hoy agotada</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>el sitio de %1 %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>Indique: %1 (Herramientas, Cuentas…)</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>no está en %1</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>Leyendo las páginas</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>token OAuth de Yandex</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>Elija el host de Yandex para este sitio (Herramientas, Cuentas…)</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>el host de Yandex %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>sitemap añadido</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>sitemap no añadido: %1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>cuota de %1 al día</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln ya en la cola de rastreo de Yandex</numerusform>
            <numerusform>%Ln ya en la cola de rastreo de Yandex</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>Añadiendo el sitemap</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>Consultando el usuario</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>Consultando la cuota</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>Enviando las páginas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>%Ln página rastreada de nuevo por el robot de Yandex desde la última ejecución</numerusform>
            <numerusform>%Ln páginas rastreadas de nuevo por el robot de Yandex desde la última ejecución</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>El robot de Yandex no pudo rastrear %Ln página: asegúrese de que el robot pueda llegar a ella</numerusform>
            <numerusform>El robot de Yandex no pudo rastrear %Ln páginas: asegúrese de que el robot pueda llegar a ellas</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>tareas de nuevo rastreo no leídas: %1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>Leyendo las tareas de nuevo rastreo: %1 de %2</translation>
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
        <translation>&amp;Token de OAuth:</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>Un token de Yandex OAuth con acceso a Yandex Webmaster</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>El sitio entre los hosts de su cuenta de Yandex Webmaster</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>Buscar hosts (&amp;d)</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>Lista los hosts a los que llega el token</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation> (sin verificar)</translation>
    </message>
</context>
</TS>
