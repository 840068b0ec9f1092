<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Baidu</name>
    <message>
        <source>Enter the Baidu site for this site (Tools, Accounts…)</source>
        <translation>이 사이트의 Baidu 사이트를 입력하십시오(도구, 계정…)</translation>
    </message>
    <message>
        <source>the Baidu token went unencrypted (http), as Baidu documents it</source>
        <translation>Baidu 토큰이 Baidu 문서대로 암호화되지 않은 채(http) 전송되었습니다</translation>
    </message>
    <message>
        <source>Baidu token</source>
        <translation>Baidu 토큰</translation>
    </message>
    <message>
        <source>Baidu: not on the site</source>
        <translation>Baidu: 사이트에 없음</translation>
    </message>
    <message>
        <source>Baidu: not a valid address</source>
        <translation>Baidu: 올바른 주소가 아님</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>페이지를 보내는 중</translation>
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
        <translation>토큰(&amp;T):</translation>
    </message>
    <message>
        <source>The token of the API submission page of Baidu&apos;s search resource platform</source>
        <translation>Baidu 검색 리소스 플랫폼의 API 제출 페이지에 있는 토큰</translation>
    </message>
    <message>
        <source>S&amp;ite:</source>
        <translation>사이트(&amp;I):</translation>
    </message>
    <message>
        <source>The site as Baidu verified it, such as www.example.com</source>
        <translation>Baidu가 확인한 사이트(예: www.example.com)</translation>
    </message>
</context>
<context>
    <name>Bing</name>
    <message>
        <source>Bing API key</source>
        <translation>Bing API 키</translation>
    </message>
    <message>
        <source>Choose the Bing site for this site (Tools, Accounts…)</source>
        <translation>이 사이트의 Bing 사이트를 선택하십시오(도구, 계정…)</translation>
    </message>
    <message>
        <source>quota %1 left today</source>
        <extracomment>In brackets after what a quota left: &quot;(quota 0 left today)&quot;</extracomment>
        <translation>오늘 남은 할당량 %1</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>할당량을 묻는 중</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>페이지를 보내는 중</translation>
    </message>
    <message>
        <source>Reading what Bing knows of the pages: %1 of %2</source>
        <translation>Bing이 페이지에 대해 아는 내용을 읽는 중: %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) read back: %1 in Bing&apos;s index, %2 not</source>
        <extracomment>%Ln pages were read back from Bing; %1 of them are in Bing&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>%Ln 페이지 읽음: Bing 색인에 %1, 없음 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Bing&apos;s index</source>
        <translation>
            <numerusform>%Ln 페이지가 새로 Bing 색인에 등록됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Bing&apos;s index since the last reading</source>
        <translation>
            <numerusform>마지막 읽기 이후 %Ln 페이지가 Bing 색인에서 빠짐</numerusform>
        </translation>
    </message>
    <message>
        <source>readings stopped: %1</source>
        <extracomment>%1 is Bing&apos;s answer that ended the readings</extracomment>
        <translation>읽기 중단: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s readings</source>
        <translation>
            <numerusform>%Ln 페이지를 내일 읽기로 남김</numerusform>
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
        <translation>API 키(&amp;Y):</translation>
    </message>
    <message>
        <source>The API key of Bing Webmaster Tools (Settings, API access)</source>
        <translation>Bing Webmaster Tools의 API 키(설정, API 액세스)</translation>
    </message>
    <message>
        <source>Site &amp;URL:</source>
        <translation>사이트 URL(&amp;U):</translation>
    </message>
    <message>
        <source>The site as Bing Webmaster Tools spells it, such as https://www.example.com/</source>
        <translation>Bing Webmaster Tools에 표기된 사이트(예: https://www.example.com/)</translation>
    </message>
    <message>
        <source>Fi&amp;nd sites</source>
        <translation>사이트 찾기(&amp;N)</translation>
    </message>
    <message>
        <source>Lists the sites the key reaches</source>
        <translation>키로 접근할 수 있는 사이트를 나열합니다</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The program directory %1 cannot be made.</source>
        <translation>프로그램 디렉터리 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The program directory %1 does not exist.</source>
        <translation>프로그램 디렉터리 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The program directory %1 cannot be read.</source>
        <translation>프로그램 디렉터리 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>--accounts goes alone</source>
        <translation>--accounts는 단독으로 씁니다</translation>
    </message>
    <message>
        <source>--%1 goes with --submit</source>
        <translation>--%1은(는) --submit과 함께 씁니다</translation>
    </message>
    <message>
        <source>--forget changes the record, which --dry-run does not do</source>
        <translation>--forget은 기록을 바꾸지만 --dry-run은 바꾸지 않습니다</translation>
    </message>
    <message>
        <source>Invalid timeout: %1</source>
        <translation>잘못된 제한 시간: %1</translation>
    </message>
    <message>
        <source>--pages needs a file or an address</source>
        <translation>--pages에는 파일이나 주소가 필요합니다</translation>
    </message>
    <message>
        <source>--google-key needs a file</source>
        <translation>--google-key에는 파일이 필요합니다</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>예상하지 못한 인수: %1</translation>
    </message>
    <message>
        <source>Use DIR as the program directory (the catalogue, the configuration, Default.zpx and Report/).</source>
        <translation>DIR을 프로그램 디렉터리(카탈로그, 구성, Default.zpx, Report/)로 사용합니다.</translation>
    </message>
    <message>
        <source>Submit the site without a window to every engine of the catalogue, print one line per engine, then end. SITEFILE names the site info; without it, Default.zpx is used.</source>
        <translation>창 없이 카탈로그의 모든 검색엔진에 사이트를 등록하고 검색엔진마다 한 줄을 출력한 뒤 끝냅니다. SITEFILE은 사이트 정보를 지정하며, 없으면 Default.zpx를 사용합니다.</translation>
    </message>
    <message>
        <source>With --submit: a request without progress for this long fails (default 60; 0 waits as long as it takes).</source>
        <translation>--submit과 함께: 이 시간 동안 진행이 없는 요청은 실패합니다(기본값 60, 0은 필요한 만큼 기다림).</translation>
    </message>
    <message>
        <source>With --submit: send through this proxy. Without it, the proxy set in the window is used, else https_proxy, http_proxy and no_proxy from the environment.</source>
        <translation>--submit과 함께: 이 프록시를 거쳐 보냅니다. 없으면 창에서 설정한 프록시를, 그것도 없으면 환경의 https_proxy, http_proxy, no_proxy를 사용합니다.</translation>
    </message>
    <message>
        <source>With --submit: submit to this engine only; with --forget: forget what this engine took only. NAME is the engine&apos;s section or its caption, such as &quot;Bing (IndexNow)&quot;. May be given more than once.</source>
        <translation>--submit과 함께: 이 검색엔진에만 등록합니다. --forget과 함께: 이 검색엔진이 받은 것만 잊습니다. NAME은 검색엔진의 섹션이나 표시 이름입니다(예: &quot;Bing (IndexNow)&quot;). 여러 번 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>With --submit: the sitemap, sitemap index or text list of the pages that IndexNow engines get, in place of the site file&apos;s; without --changed, exactly those pages.</source>
        <translation>--submit과 함께: IndexNow 검색엔진이 받을 페이지의 사이트맵, 사이트맵 색인 또는 텍스트 목록으로, 사이트 파일의 것 대신 사용합니다. --changed가 없으면 정확히 그 페이지를 보냅니다.</translation>
    </message>
    <message>
        <source>With --submit: the JSON key file of the Google service account that Google Search Console engines use, in place of the site file&apos;s; only its owner may read it.</source>
        <translation>--submit과 함께: Google Search Console 검색엔진이 사용하는 Google 서비스 계정의 JSON 키 파일로, 사이트 파일의 것 대신 사용합니다. 소유자만 읽을 수 있어야 합니다.</translation>
    </message>
    <message>
        <source>With --submit: send IndexNow engines only the pages they have not taken yet, those whose &lt;lastmod&gt; is later than when they took them, and those gone from the sitemap, unless a sitemap cannot be read or they are more than half of what the engine took (then --forget first).</source>
        <translation>--submit과 함께: IndexNow 검색엔진에는 아직 받지 않은 페이지, 받은 뒤 &lt;lastmod&gt;가 바뀐 페이지, 사이트맵에서 사라진 페이지만 보냅니다. 단, 사이트맵을 읽을 수 없거나 검색엔진이 받은 것의 절반을 넘으면 예외입니다(그때는 먼저 --forget).</translation>
    </message>
    <message>
        <source>With --submit or --forget: print one JSON object per line: what was forgotten, one per engine, one per address left out or sitemap that cannot be read, one at the end.</source>
        <translation>--submit 또는 --forget과 함께: 한 줄에 JSON 객체 하나를 출력합니다. 잊은 것, 검색엔진마다 하나, 제외된 주소나 읽을 수 없는 사이트맵마다 하나, 마지막에 하나입니다.</translation>
    </message>
    <message>
        <source>With --submit: check the IndexNow key file and print what would be sent to each engine, without submitting. Exit status 0 when the key check passed, else 1.</source>
        <translation>--submit과 함께: IndexNow 키 파일을 확인하고 각 검색엔진에 보낼 내용을 등록하지 않고 출력합니다. 키 확인을 통과하면 종료 상태 0, 아니면 1입니다.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>이 도움말을 보이고 끝냅니다.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>버전을 보이고 끝냅니다.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>Submits a web site to many search engines in one run.</source>
        <translation>한 번의 실행으로 웹 사이트를 여러 검색엔진에 등록합니다.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Exit status of --submit: 0 when every engine answered OK, 1 when any failed or did not get all it should have, 2 when the run could not be done or reached no engine, 130 when it was stopped with Ctrl+C.</source>
        <translation>--submit의 종료 상태: 모든 검색엔진이 OK로 답하면 0, 하나라도 실패했거나 받아야 할 것을 다 받지 못하면 1, 실행할 수 없었거나 어떤 검색엔진에도 닿지 못하면 2, Ctrl+C로 멈추면 130입니다.</translation>
    </message>
    <message>
        <source>A newer %1 is in %2; yours is kept.</source>
        <translation>더 새로운 %1이(가) %2에 있습니다. 사용자의 파일은 그대로 둡니다.</translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that the engines took for %1</source>
        <translation>
            <numerusform>검색엔진이 %1에 대해 받은 주소 %n개를 잊었습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forgot %n address(es) that %1 took for %2</source>
        <translation>
            <numerusform>%1이(가) %2에 대해 받은 주소 %n개를 잊었습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>제외됨 %1: %2</translation>
    </message>
    <message>
        <source>sitemap %1 cannot be read: %2</source>
        <translation>사이트맵 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) left out; see %1</source>
        <translation>
            <numerusform>주소 %n개를 제외했습니다. %1을(를) 보십시오</numerusform>
        </translation>
    </message>
    <message>
        <source>the site file %1 does not exist</source>
        <translation>사이트 파일 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>the site file %1 is a directory</source>
        <translation>사이트 파일 %1은(는) 디렉터리입니다</translation>
    </message>
    <message>
        <source>the site file %1 cannot be read</source>
        <translation>사이트 파일 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is not a site file</source>
        <translation>%1은(는) 사이트 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the site has no URL, so no record of taken pages belongs to it</source>
        <translation>사이트에 URL이 없어 받은 페이지 기록이 없습니다</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>does not work: %1</source>
        <translation>작동 안 함: %1</translation>
    </message>
    <message>
        <source>works</source>
        <translation>작동함</translation>
    </message>
    <message>
        <source>set, not tried: %1</source>
        <translation>설정됨, 확인 안 함: %1</translation>
    </message>
    <message>
        <source>the catalogue %1 has no engine %2</source>
        <translation>카탈로그 %1에 검색엔진 %2이(가) 없습니다</translation>
    </message>
    <message>
        <source>no engine was submitted to: the catalogue %1 has none that can be</source>
        <translation>아무 검색엔진에도 등록하지 않았습니다: 카탈로그 %1에 등록할 수 있는 검색엔진이 없습니다</translation>
    </message>
    <message>
        <source>Alone or with --google-key: list Google&apos;s credential, the Bing API key, the Yandex OAuth token and the Baidu token (Tools, Accounts...), whether each one still works, with one call that submits nothing, and where they were looked for. Exit status 1 when one that is set does not work.</source>
        <translation>단독으로 또는 --google-key와 함께: Google 자격 증명, Bing API 키, Yandex OAuth 토큰, Baidu 토큰(도구, 계정...)을 나열하고 각각이 아직 작동하는지 아무것도 등록하지 않는 호출로 확인하며 어디에서 찾았는지 알려 줍니다. 설정된 것이 작동하지 않으면 종료 상태는 1입니다.</translation>
    </message>
    <message>
        <source>looked for in %1</source>
        <translation>찾은 곳: %1</translation>
    </message>
    <message>
        <source>--export goes alone</source>
        <translation>--export는 단독으로 씁니다</translation>
    </message>
    <message>
        <source>Forget which pages the engines took for the site (kept in Ledger.db), so that the next run sends them all; with --submit, before the run.</source>
        <translation>검색엔진이 사이트의 어떤 페이지를 받았는지(Ledger.db에 보관)를 잊어 다음 실행에서 모두 보내게 합니다. --submit과 함께 쓰면 실행 전에 합니다.</translation>
    </message>
    <message>
        <source>Print which pages the engines took for the site, one line each: the engine, the address, when it took it and the page&apos;s &lt;lastmod&gt; then, separated by tabs, times in UTC.</source>
        <translation>검색엔진이 사이트의 어떤 페이지를 받았는지 한 줄에 하나씩 출력합니다: 검색엔진, 주소, 받은 시각, 그때 페이지의 &lt;lastmod&gt;를 탭으로 구분하며 시각은 UTC입니다.</translation>
    </message>
    <message>
        <source>--status goes alone</source>
        <translation>--status는 단독으로 씁니다</translation>
    </message>
    <message>
        <source>Without --submit, --forget, --accounts, --export or --status the window opens, with SITEFILE loaded when it is given.</source>
        <translation>--submit, --forget, --accounts, --export, --status가 없으면 창이 열리며, SITEFILE을 주면 그것을 불러옵니다.</translation>
    </message>
    <message>
        <source>With --submit: do not ask the engines what their index holds of the pages after they got them, which spends the day&apos;s inspections.</source>
        <translation>--submit과 함께: 페이지를 받은 검색엔진에 색인 상태를 묻지 않습니다(하루 검사 횟수를 씁니다).</translation>
    </message>
    <message>
        <source>Print, for each engine (or those of --engine), how many pages of the site it took, how many wait for it and how many of those it inspected are in its index, as the ledger holds them; with --json, one line per engine and one per page and engine.</source>
        <translation>검색엔진마다(또는 --engine의 검색엔진) 사이트의 페이지를 몇 개 받았는지, 몇 개가 대기 중인지, 검사한 것 중 몇 개가 색인에 있는지 기록대로 출력합니다. --json이면 검색엔진마다 한 줄, 페이지와 검색엔진마다 한 줄입니다.</translation>
    </message>
    <message>
        <source>--check goes with --status</source>
        <translation>--check는 --status와 함께 씁니다</translation>
    </message>
    <message>
        <source>With --status: ask each engine that reads back its index (Google&apos;s, Bing&apos;s and Yandex&apos;s where the catalogue says InspectPages=1) what it holds of the site&apos;s pages, within the day&apos;s quota, and submit nothing; prints one line per engine as --submit does, with the same exit status.</source>
        <translation>--status와 함께: 색인을 돌려주는 각 검색엔진(카탈로그에 InspectPages=1이 있는 Google, Bing, Yandex)에 사이트 페이지에 대해 색인이 가진 내용을 그날 할당량 안에서 묻고 아무것도 제출하지 않습니다. --submit처럼 검색엔진마다 한 줄을 출력하며 종료 상태도 같습니다.</translation>
    </message>
    <message>
        <source>no engine was checked: the catalogue %1 has none that reads back its index, or none has its credential set</source>
        <translation>확인한 검색엔진 없음: 카탈로그 %1에 색인을 돌려주는 검색엔진이 없거나 자격 증명이 설정된 것이 없습니다</translation>
    </message>
    <message>
        <source>With --submit: send the pages without checking each one live first (its status, redirection, noindex, canonical and robots.txt), as the site file&apos;s NoCheck=1 does.</source>
        <translation>--submit와 함께: 각 페이지를 먼저 실시간으로 확인하지 않고(상태, 리디렉션, noindex, canonical, robots.txt) 보냅니다. 사이트 파일의 NoCheck=1과 같습니다.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Unexpected error</source>
        <translation>예기치 않은 오류</translation>
    </message>
    <message>
        <source>Cannot find the help file %1</source>
        <translation>도움말 파일 %1을(를) 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Google</name>
    <message>
        <source>Google sign-in</source>
        <translation>Google 로그인</translation>
    </message>
    <message>
        <source>Sign in to Google (Tools, Accounts…) or name a service account key file (--google-key)</source>
        <translation>Google에 로그인하거나(도구, 계정…) 서비스 계정 키 파일을 지정하십시오(--google-key)</translation>
    </message>
    <message>
        <source>Choose the Google property for this site (Tools, Accounts…)</source>
        <translation>이 사이트의 Google 속성을 선택하십시오(도구, 계정…)</translation>
    </message>
    <message>
        <source>The site names no sitemap (Pages): Google reads the sitemap from the site itself</source>
        <translation>사이트에 사이트맵이 지정되지 않았습니다(페이지): Google은 사이트 자체에서 사이트맵을 읽습니다</translation>
    </message>
    <message>
        <source>Google reads a sitemap from the site itself, not from the file %1: serve it at %2 and name that address as the site&apos;s pages</source>
        <translation>Google은 파일 %1이(가) 아니라 사이트 자체에서 사이트맵을 읽습니다: %2에 게시하고 그 주소를 사이트의 페이지로 지정하십시오</translation>
    </message>
    <message>
        <source>%1, unchanged since</source>
        <extracomment>%1 is a sitemap&apos;s status as Google reports it; the sitemap was not submitted again</extracomment>
        <translation>%1, 이후 변경 없음</translation>
    </message>
    <message>
        <source>submitted %1</source>
        <extracomment>When Google was given the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>제출 %1</translation>
    </message>
    <message>
        <source>not downloaded yet</source>
        <translation>아직 다운로드되지 않음</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <extracomment>When Google last read the sitemap; %1 is a moment as Google writes it (RFC 3339)</extracomment>
        <translation>다운로드 %1</translation>
    </message>
    <message>
        <source>pending</source>
        <extracomment>Google has not processed the sitemap yet</extracomment>
        <translation>대기 중</translation>
    </message>
    <message numerus="yes">
        <source>%Ln error(s)</source>
        <translation>
            <numerusform>오류 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln warning(s)</source>
        <translation>
            <numerusform>경고 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) listed</source>
        <extracomment>The addresses the sitemap lists, as Google counted them</extracomment>
        <translation>
            <numerusform>주소 %Ln개 등록됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the sitemap index</source>
        <translation>사이트맵 색인을 읽는 중</translation>
    </message>
    <message>
        <source>Reading the sitemap&apos;s status</source>
        <translation>사이트맵 상태를 묻는 중</translation>
    </message>
    <message>
        <source>Submitting the sitemap</source>
        <translation>사이트맵을 제출하는 중</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) inspected: %1 in Google&apos;s index, %2 not</source>
        <extracomment>%Ln pages were inspected; %1 of them are in Google&apos;s index, %2 are not</extracomment>
        <translation>
            <numerusform>페이지 %Ln개 검사: Google 색인에 %1개, 없음 %2개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) newly in Google&apos;s index</source>
        <translation>
            <numerusform>페이지 %Ln개가 새로 Google 색인에 포함됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) dropped from Google&apos;s index since the last inspection</source>
        <translation>
            <numerusform>페이지 %Ln개가 지난 검사 이후 Google 색인에서 빠짐</numerusform>
        </translation>
    </message>
    <message>
        <source>inspections stopped: %1</source>
        <extracomment>%1 is Google&apos;s answer that ended the inspections</extracomment>
        <translation>검사 중단: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) left for tomorrow&apos;s inspections</source>
        <translation>
            <numerusform>페이지 %Ln개는 내일 검사로 넘어감</numerusform>
        </translation>
    </message>
    <message>
        <source>Inspecting the pages: %1 of %2</source>
        <translation>페이지 검사 중: %1/%2</translation>
    </message>
    <message>
        <source>noindex</source>
        <translation>noindex</translation>
    </message>
    <message>
        <source>blocked by robots.txt</source>
        <translation>robots.txt로 차단됨</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>a canonical elsewhere</source>
        <translation>다른 곳의 표준 주소</translation>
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
            <numerusform>페이지 %Ln개가 페이지 자체의 이유로 Google 색인에서 제외됨(%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>submitted again for %Ln page(s) Google found or crawled and did not index</source>
        <translation>
            <numerusform>Google이 발견하거나 크롤링하고 색인하지 않은 %Ln 페이지 때문에 다시 제출</numerusform>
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
        <translation>로그인하지 않음</translation>
    </message>
    <message>
        <source>OAuth &amp;client ID:</source>
        <translation>OAuth 클라이언트 ID(&amp;C):</translation>
    </message>
    <message>
        <source>The client ID of your own Google Cloud desktop application (see Help)</source>
        <translation>직접 만든 Google Cloud 데스크톱 애플리케이션의 클라이언트 ID(도움말 참조)</translation>
    </message>
    <message>
        <source>Client &amp;secret:</source>
        <translation>클라이언트 보안 비밀(&amp;S):</translation>
    </message>
    <message>
        <source>Sign &amp;in with Google</source>
        <translation>Google로 로그인(&amp;I)</translation>
    </message>
    <message>
        <source>Sign &amp;out</source>
        <translation>로그아웃(&amp;O)</translation>
    </message>
    <message>
        <source>Service account &amp;key:</source>
        <translation>서비스 계정 키(&amp;K):</translation>
    </message>
    <message>
        <source>The JSON key file of a service account that is a user of the property; empty: the account you signed in with</source>
        <translation>속성의 사용자인 서비스 계정의 JSON 키 파일. 비워 두면 로그인한 계정 사용</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Property:</source>
        <translation>속성(&amp;P):</translation>
    </message>
    <message>
        <source>The site&apos;s property in Search Console, such as https://www.example.com/ or sc-domain:example.com</source>
        <translation>Search Console의 사이트 속성(예: https://www.example.com/ 또는 sc-domain:example.com)</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>목록(&amp;L)</translation>
    </message>
    <message>
        <source>Submit &amp;each sitemap of a sitemap index</source>
        <translation>사이트맵 색인의 각 사이트맵을 따로 제출(&amp;E)</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>로그인함</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1(으)로 로그인함</translation>
    </message>
    <message>
        <source>Enter the client ID and secret of your Google Cloud desktop application first (see Help).</source>
        <translation>먼저 Google Cloud 데스크톱 애플리케이션의 클라이언트 ID와 보안 비밀을 입력하십시오(도움말 참조).</translation>
    </message>
    <message>
        <source>Waiting for Google in your browser…</source>
        <translation>브라우저에서 Google을 기다리는 중…</translation>
    </message>
    <message>
        <source>Choose the Service Account Key</source>
        <translation>서비스 계정 키 선택</translation>
    </message>
    <message>
        <source>Key files (*.json);;All files (*)</source>
        <translation>키 파일 (*.json);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help Contents</source>
        <translation>도움말 목차</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>도움말 파일 %1에 %2 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>The page list %1 holds no address</source>
        <translation>페이지 목록 %1에 주소가 없습니다</translation>
    </message>
    <message>
        <source>No sitemap of %1 could be read</source>
        <translation>%1의 사이트맵을 하나도 읽을 수 없었습니다</translation>
    </message>
    <message>
        <source>No page of %1 lies on the key&apos;s host %2</source>
        <translation>%1의 어떤 페이지도 키의 호스트 %2에 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sitemap(s) could not be read</source>
        <translation>
            <numerusform>사이트맵 %Ln개를 읽을 수 없었습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back until every sitemap can be read</source>
        <translation>
            <numerusform>모든 사이트맵을 읽을 수 있을 때까지 삭제된 주소 %Ln개를 보류했습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) removed from the pages held back: that is more than half of what %1 took. If the site did shrink, forget what %1 took (Start over, or zentaporix --forget) and run again</source>
        <translation>
            <numerusform>삭제된 주소 %Ln개를 보류했습니다: %1이(가) 받은 것의 절반을 넘습니다. 사이트가 정말 줄었다면 %1이(가) 받은 것을 잊고(처음부터 또는 zentaporix --forget) 다시 실행하십시오</numerusform>
        </translation>
    </message>
    <message>
        <source>No IndexNow key: Tools, IndexNow key...</source>
        <translation>IndexNow 키가 없습니다: 도구, IndexNow 키...</translation>
    </message>
    <message>
        <source>The IndexNow key %1 is not valid: a key is 8 to 128 characters of a-z, A-Z, 0-9 and &quot;-&quot; (Tools, IndexNow key... makes one)</source>
        <translation>IndexNow 키 %1이(가) 올바르지 않습니다: 키는 a-z, A-Z, 0-9, &quot;-&quot;로 된 8~128자입니다(도구, IndexNow 키...에서 만들 수 있음)</translation>
    </message>
    <message>
        <source>The key file&apos;s address cannot be made from %1: %2</source>
        <translation>%1에서 키 파일 주소를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read: %2</source>
        <translation>키 파일 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to the site&apos;s root</source>
        <translation>키 파일 %1을(를) 찾을 수 없습니다(HTTP %2): 사이트의 루트에 올리십시오</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to the site&apos;s root</source>
        <translation>키 파일 %1을(를) 읽을 수 없습니다(HTTP %2): 사이트의 루트에 올리십시오</translation>
    </message>
    <message>
        <source>Key file %1 not found (HTTP %2): upload it to that address</source>
        <translation>키 파일 %1을(를) 찾을 수 없습니다(HTTP %2): 그 주소에 올리십시오</translation>
    </message>
    <message>
        <source>Key file %1 cannot be read (HTTP %2): upload it to that address</source>
        <translation>키 파일 %1을(를) 읽을 수 없습니다(HTTP %2): 그 주소에 올리십시오</translation>
    </message>
    <message>
        <source>Key file %1 is larger than 1 KiB: it must hold the key alone</source>
        <translation>키 파일 %1이(가) 1KiB보다 큽니다: 키만 담아야 합니다</translation>
    </message>
    <message>
        <source>Key file %1 does not hold the key</source>
        <translation>키 파일 %1에 키가 없습니다</translation>
    </message>
    <message>
        <source>Key file %1 holds the key</source>
        <translation>키 파일 %1에 키가 있습니다</translation>
    </message>
    <message>
        <source>Checking the IndexNow key file</source>
        <translation>IndexNow 키 파일을 확인하는 중</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>페이지를 읽는 중</translation>
    </message>
</context>
<context>
    <name>PageHistoryDialog</name>
    <message>
        <source>History of %1</source>
        <translation>%1 기록</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>When</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>What</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>taken (its last submission)</source>
        <translation>받음 (마지막 제출)</translation>
    </message>
    <message>
        <source>waiting for the engine&apos;s quota since</source>
        <translation>검색엔진 할당량 대기 시작</translation>
    </message>
    <message>
        <source>in the index: %1</source>
        <translation>색인에 있음: %1</translation>
    </message>
    <message>
        <source>not in the index: %1</source>
        <translation>색인에 없음: %1</translation>
    </message>
    <message>
        <source>The ledger holds nothing of this page.</source>
        <translation>이 페이지에 대한 기록이 없습니다.</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>%1 new</source>
        <translation>새 페이지 %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <translation>갱신 %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>삭제 %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <translation>변경 없음 %1</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>올바른 UTF-8이 아님</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) after the first %1 of this sitemap</source>
        <translation>
            <numerusform>이 사이트맵의 처음 %1개 이후 주소 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>the sitemap index itself, which is read once</source>
        <translation>사이트맵 인덱스 자체(한 번만 읽음)</translation>
    </message>
    <message>
        <source>a sitemap that is not an http or https address</source>
        <translation>http 또는 https 주소가 아닌 사이트맵</translation>
    </message>
    <message>
        <source>not a valid address: %1</source>
        <extracomment>%1 says what is wrong with the address, in English</extracomment>
        <translation>올바른 주소가 아님: %1</translation>
    </message>
    <message>
        <source>a sitemap index inside a sitemap index, which is not followed</source>
        <translation>사이트맵 인덱스 안의 사이트맵 인덱스(따라가지 않음)</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <translation>%1개 다시 제출</translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>in the index (%1)</source>
        <extracomment>A page&apos;s state for an engine: %1 is when the engine said so</extracomment>
        <translation>색인에 있음 (%1)</translation>
    </message>
    <message>
        <source>not in the index: %1 (%2)</source>
        <extracomment>%1 is the engine&apos;s own words, such as &quot;Crawled - currently not indexed&quot;; %2 when it said so</extracomment>
        <translation>색인에 없음: %1 (%2)</translation>
    </message>
    <message>
        <source>waiting since %1</source>
        <translation>%1부터 대기 중</translation>
    </message>
    <message>
        <source>taken %1, not checked</source>
        <translation>%1에 받음, 확인 안 됨</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>페이지</translation>
    </message>
</context>
<context>
    <name>PagesWindow</name>
    <message>
        <source>Pages and index</source>
        <translation>페이지와 색인</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>페이지(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>검색(&amp;S):</translation>
    </message>
    <message>
        <source>Shows the pages whose address holds this text</source>
        <translation>주소에 이 텍스트가 있는 페이지를 표시합니다</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>검색엔진(&amp;E):</translation>
    </message>
    <message>
        <source>S&amp;tate:</source>
        <translation>상태(&amp;T):</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>One row per page: its address, then its state for each engine</source>
        <translation>페이지마다 한 행: 주소, 그다음 검색엔진마다 상태</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>기록(&amp;H)...</translation>
    </message>
    <message>
        <source>Everything the ledger holds of the page chosen</source>
        <translation>선택한 페이지에 대해 기록에 있는 모든 것</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>내보내기(&amp;X)...</translation>
    </message>
    <message>
        <source>Saves the pages shown as a CSV file</source>
        <translation>표시된 페이지를 CSV 파일로 저장합니다</translation>
    </message>
    <message>
        <source>Co&amp;verage</source>
        <translation>적용 범위(&amp;V)</translation>
    </message>
    <message>
        <source>E&amp;ngine:</source>
        <translation>검색엔진(&amp;N):</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>적용 범위</translation>
    </message>
    <message>
        <source>For each day, how many of the site&apos;s pages are in the engine&apos;s index, out of it, waiting and not checked</source>
        <translation>날마다 사이트의 페이지 중 검색엔진 색인에 있는 수, 없는 수, 대기 중인 수와 확인 안 된 수</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Pages and index of %1</source>
        <translation>%1의 페이지와 색인</translation>
    </message>
    <message>
        <source>Any engine</source>
        <translation>모든 검색엔진</translation>
    </message>
    <message>
        <source>Any state</source>
        <translation>모든 상태</translation>
    </message>
    <message>
        <source>In the index</source>
        <translation>색인에 있음</translation>
    </message>
    <message>
        <source>Not in the index</source>
        <translation>색인에 없음</translation>
    </message>
    <message>
        <source>Waiting for the quota</source>
        <translation>할당량 대기 중</translation>
    </message>
    <message>
        <source>Taken, not checked</source>
        <translation>받음, 확인 안 됨</translation>
    </message>
    <message>
        <source>Not taken</source>
        <translation>받지 않음</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s)</source>
        <translation>
            <numerusform>%Ln 페이지</numerusform>
        </translation>
    </message>
    <message>
        <source>Export the pages</source>
        <translation>페이지 내보내기</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No engine covers the site yet</source>
        <translation>아직 사이트를 다루는 검색엔진이 없습니다</translation>
    </message>
    <message>
        <source>No run has counted this engine&apos;s coverage yet</source>
        <translation>아직 이 검색엔진의 적용 범위를 센 실행이 없습니다</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The %1 is set, but this run cannot read it (it looked in %2): keep it for runs without a desktop (Tools, Accounts…)</source>
        <translation>%1이(가) 설정되어 있지만 이 실행에서는 읽을 수 없습니다(찾은 곳: %2). 데스크톱 없는 실행용으로도 보관하십시오(도구, 계정…)</translation>
    </message>
</context>
<context>
    <name>Submit</name>
    <message>
        <source>%1 new</source>
        <extracomment>A count of pages: &quot;12 new&quot;, among what an engine was to be sent</extracomment>
        <translation>새 페이지 %1</translation>
    </message>
    <message>
        <source>%1 updated</source>
        <extracomment>A count of pages whose &lt;lastmod&gt; is later than when the engine took them</extracomment>
        <translation>갱신 %1</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>A count of pages gone from the site, sent once more</extracomment>
        <translation>삭제 %1</translation>
    </message>
    <message>
        <source>%1 unchanged</source>
        <extracomment>A count of pages not sent, as they did not change</extracomment>
        <translation>변경 없음 %1</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <extracomment>The status code of an engine&apos;s answer, &quot;HTTP 200&quot;</extracomment>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>at batch %1 of %2 (%3)</source>
        <extracomment>Where an engine&apos;s requests failed: &quot;at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>배치 %1/%2에서 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken before</source>
        <translation>
            <numerusform>이전에 주소 %Ln개 받음</numerusform>
        </translation>
    </message>
    <message>
        <source>sent %1 of %2</source>
        <extracomment>%1 is a count, %2 what was to be sent (&quot;50 new, 3 updated&quot;)</extracomment>
        <translation>(%2) 중 %1개 보냄</translation>
    </message>
    <message numerus="yes">
        <source>%Ln address(es) taken</source>
        <translation>
            <numerusform>주소 %Ln개 받음</numerusform>
        </translation>
    </message>
    <message>
        <source>to be sent: %1</source>
        <extracomment>What an engine that failed was to get: &quot;to be sent: 1 new, 2 updated&quot;</extracomment>
        <translation>보낼 것: %1</translation>
    </message>
    <message>
        <source>Failed %1</source>
        <extracomment>The status of an engine whose batch failed: &quot;Failed at batch 2 of 3 (HTTP 422)&quot;</extracomment>
        <translation>실패 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>변경 없음</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message numerus="yes">
        <source>batch %1 of %2, %3 of %n address(es) taken, %4</source>
        <translation>
            <numerusform>배치 %1/%2, 주소 %n개 중 %3개 받음, %4</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting as the engine asked: %1 s</source>
        <translation>검색엔진의 요청대로 기다리는 중: %1초</translation>
    </message>
    <message>
        <source>Sending the request to %1</source>
        <translation>%1(으)로 요청을 보내는 중</translation>
    </message>
    <message>
        <source>Receiving HTTP header</source>
        <translation>HTTP 헤더를 받는 중</translation>
    </message>
    <message>
        <source>Sending HTTP request</source>
        <translation>HTTP 요청을 보내는 중</translation>
    </message>
    <message>
        <source>Sending %1 bytes data</source>
        <translation>데이터 %1바이트를 보내는 중</translation>
    </message>
    <message>
        <source>Receiving HTTP response</source>
        <translation>HTTP 응답을 받는 중</translation>
    </message>
    <message>
        <source>Receiving %1 bytes data </source>
        <translation>데이터 %1바이트를 받는 중 </translation>
    </message>
    <message>
        <source>Request done</source>
        <translation>요청 완료</translation>
    </message>
    <message>
        <source>%1 offered again</source>
        <extracomment>A count of pages not changed, offered again as the engine&apos;s index does not hold them</extracomment>
        <translation>%1개 다시 제출</translation>
    </message>
    <message>
        <source>index read back, nothing sent</source>
        <translation>색인을 읽어 옴, 보낸 것 없음</translation>
    </message>
    <message>
        <source>Checking the pages: %1</source>
        <translation>페이지 확인 중: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) sent unchecked: %1</source>
        <extracomment>%1 is why the check could not be made, such as &quot;Connection refused&quot;</extracomment>
        <translation>
            <numerusform>%Ln 페이지를 확인 없이 보냄: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s): content changed</source>
        <extracomment>Pages sent although their &lt;lastmod&gt; did not move</extracomment>
        <translation>
            <numerusform>%Ln 페이지: 내용이 바뀜</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) not sent: lastmod moved, content the same</source>
        <translation>
            <numerusform>%Ln 페이지를 보내지 않음: lastmod는 바뀌었지만 내용은 같음</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the pages: %1 of %2</source>
        <translation>페이지 확인 중: %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) with a &lt;lastmod&gt; in the future</source>
        <extracomment>The site&apos;s sitemap dates these pages after the moment they were read</extracomment>
        <translation>
            <numerusform>&lt;lastmod&gt;가 미래 날짜인 페이지 %Ln개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAdImage</name>
    <message>
        <source>Zentaporix home page</source>
        <translation>Zentaporix 홈페이지</translation>
    </message>
    <message>
        <source>Submit your web site to many search engines in one run</source>
        <translation>한 번의 실행으로 여러 검색엔진에 웹사이트를 등록하세요</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Zentaporix for Windows 95/98</source>
        <translation>Zentaporix for Windows 95/98</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>버전 1.0</translation>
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
        <translation>이 소프트웨어는 일부 Lucien Dabrowe의 작업을 바탕으로 합니다.</translation>
    </message>
    <message>
        <source>ADDRESS</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>Zentaporix is a completely free Web site submitter program. It will submit any pages of your Web site to the major search engines.</source>
        <translation>Zentaporix는 완전 무료 웹사이트 등록 프로그램입니다. 웹사이트의 어떤 페이지든 주요 검색엔진에 등록합니다.</translation>
    </message>
    <message>
        <source>Since Zentaporix is free, please take a moment to visit the sponsors found at the top of the main window. Visiting the sponsor will make sure that this product is always FREE.</source>
        <translation>Zentaporix는 무료이므로, 잠시 시간을 내어 기본 창 위쪽의 후원사를 방문해 주세요. 후원사를 방문하면 이 제품이 계속 무료로 유지됩니다.</translation>
    </message>
    <message>
        <source>Visit Zentaporix Web site</source>
        <translation>Zentaporix 웹사이트 방문</translation>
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
        <translation>계정</translation>
    </message>
    <message>
        <source>A scheduled run (cron) cannot reach the desktop&apos;s secret store: with this, the credentials are also kept in a file that only you can read</source>
        <translation>예약 실행(cron)은 데스크톱의 비밀 저장소에 접근할 수 없습니다. 이 옵션을 켜면 자격 증명이 본인만 읽을 수 있는 파일에도 보관됩니다</translation>
    </message>
    <message>
        <source>Also keep the credentials for runs &amp;without a desktop (cron), in a file of yours</source>
        <translation>데스크톱 없는 실행(cron)용으로도 자격 증명을 본인만의 파일에 보관(&amp;W)</translation>
    </message>
</context>
<context>
    <name>TFormIndexNowKey</name>
    <message>
        <source>IndexNow Key</source>
        <translation>IndexNow 키</translation>
    </message>
    <message>
        <source>IndexNow engines accept a submission only when your site serves this key in a file named after it. Save the key file and upload it to the root of your web site, so that it can be read at https://your-site/&lt;key&gt;.txt.</source>
        <translation>IndexNow 검색엔진은 사이트가 이 키를 키 이름의 파일로 제공할 때만 제출을 받습니다. 키 파일을 저장하여 웹사이트 루트에 올려 https://your-site/&lt;key&gt;.txt 에서 읽을 수 있게 하세요.</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>키:</translation>
    </message>
    <message>
        <source>IndexNow key</source>
        <translation>IndexNow 키</translation>
    </message>
    <message>
        <source>&amp;Generate new key</source>
        <translation>새 키 생성(&amp;G)</translation>
    </message>
    <message>
        <source>Save key &amp;file...</source>
        <translation>키 파일 저장(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Check the key file</source>
        <translation>키 파일 확인(&amp;C)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save IndexNow Key File</source>
        <translation>IndexNow 키 파일 저장</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Upload it to %1</source>
        <translation>%1에 올리세요</translation>
    </message>
    <message>
        <source>An IndexNow key is 8 to 128 characters long and holds only the letters a to z and A to Z, the digits 0 to 9 and &quot;-&quot;.</source>
        <translation>IndexNow 키는 8~128자이며 a~z, A~Z 문자, 0~9 숫자와 &quot;-&quot;만 포함합니다.</translation>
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
        <translation>Zentaporix 웹사이트 열기</translation>
    </message>
    <message>
        <source>Instruction: Enter some information about your site and then click Next page button</source>
        <translation>안내: 사이트 정보를 입력한 다음 [다음 페이지] 버튼을 누르세요</translation>
    </message>
    <message>
        <source>Site Info</source>
        <translation>사이트 정보</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Enter the URL of your site</source>
        <translation>사이트의 URL을 입력하세요</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>제목:</translation>
    </message>
    <message>
        <source>Enter the title of your site</source>
        <translation>사이트의 제목을 입력하세요</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Enter a brief description of your site</source>
        <translation>사이트에 대한 간단한 설명을 입력하세요</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>키워드:</translation>
    </message>
    <message>
        <source>Enter some keywords separated by commas</source>
        <translation>쉼표로 구분하여 키워드를 입력하세요</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>카테고리:</translation>
    </message>
    <message>
        <source>Select the most appropriate category for your site</source>
        <translation>사이트에 가장 알맞은 카테고리를 선택하세요</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Enter the primary language of your site</source>
        <translation>사이트의 주 언어를 입력하세요</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>페이지:</translation>
    </message>
    <message>
        <source>A sitemap, sitemap index or list of your pages (a file or an address), submitted to IndexNow engines</source>
        <translation>IndexNow 검색엔진에 제출할 사이트맵, 사이트맵 색인 또는 페이지 목록(파일 또는 주소)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>Send IndexNow engines only the pages they have not taken yet, changed or removed</source>
        <translation>IndexNow 검색엔진에 아직 받지 않았거나 바뀌었거나 삭제된 페이지만 보냅니다</translation>
    </message>
    <message>
        <source>Send only &amp;changed pages</source>
        <translation>바뀐 페이지만 보내기(&amp;C)</translation>
    </message>
    <message>
        <source>Forget which pages the engines took, so that the next run sends them all</source>
        <translation>검색엔진이 받은 페이지 기록을 지워 다음 실행에서 모두 보내게 합니다</translation>
    </message>
    <message>
        <source>Start &amp;over</source>
        <translation>처음부터(&amp;O)</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>담당자</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Enter your name or the name of the webmaster</source>
        <translation>본인 또는 웹마스터의 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>회사:</translation>
    </message>
    <message>
        <source>Enter your company name</source>
        <translation>회사 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>Enter your email or webmaster&apos;s email address</source>
        <translation>본인 또는 웹마스터의 이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s address</source>
        <translation>회사 주소를 입력하세요</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>시/군/구:</translation>
    </message>
    <message>
        <source>Enter the city where your company is located</source>
        <translation>회사가 있는 도시를 입력하세요</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>시/도:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s state</source>
        <translation>회사가 있는 시/도를 입력하세요</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>국가:</translation>
    </message>
    <message>
        <source>Enter the country of your company</source>
        <translation>회사가 있는 국가를 입력하세요</translation>
    </message>
    <message>
        <source>Zip Code:</source>
        <translation>우편번호:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s zip code</source>
        <translation>회사의 우편번호를 입력하세요</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>전화:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s phone number</source>
        <translation>회사 전화번호를 입력하세요</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>팩스:</translation>
    </message>
    <message>
        <source>Enter your company&apos;s fax number</source>
        <translation>회사 팩스 번호를 입력하세요</translation>
    </message>
    <message>
        <source>&amp;Load from disk...</source>
        <translation>디스크에서 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>Load site info from disk</source>
        <translation>디스크에서 사이트 정보 불러오기</translation>
    </message>
    <message>
        <source>&amp;Save to disk...</source>
        <translation>디스크에 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Save site info to disk</source>
        <translation>사이트 정보를 디스크에 저장</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>도움말(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>다음 페이지(&amp;N)</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>다음 페이지로 이동</translation>
    </message>
    <message>
        <source>Instruction: Select search engines you want to submit to and then click Next page button.</source>
        <translation>안내: 등록할 검색엔진을 선택한 다음 [다음 페이지] 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>Search Engine List</source>
        <translation>검색엔진 목록</translation>
    </message>
    <message>
        <source>Search engines to submit to</source>
        <translation>등록할 검색엔진</translation>
    </message>
    <message>
        <source>Tick the engines that get the site; the run submits to those ticked</source>
        <translation>사이트를 받을 검색엔진에 체크하세요. 실행하면 체크한 곳에 등록합니다</translation>
    </message>
    <message>
        <source>Select search engines where you want to submit your site</source>
        <translation>사이트를 등록할 검색엔진을 선택하세요</translation>
    </message>
    <message>
        <source>&amp;Select all</source>
        <translation>모두 선택(&amp;S)</translation>
    </message>
    <message>
        <source>Select all search engines in the list</source>
        <translation>목록의 모든 검색엔진 선택</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>모두 선택 해제(&amp;D)</translation>
    </message>
    <message>
        <source>Deselect all search engines in the list</source>
        <translation>목록의 모든 검색엔진 선택 해제</translation>
    </message>
    <message>
        <source>&amp;Visit home page</source>
        <translation>홈페이지 방문(&amp;V)</translation>
    </message>
    <message>
        <source>Visit the home page of a search engine</source>
        <translation>검색엔진의 홈페이지 방문</translation>
    </message>
    <message>
        <source>Visit &amp;add URL page</source>
        <translation>URL 추가 페이지 방문(&amp;A)</translation>
    </message>
    <message>
        <source>Visit Add URL page of a search engine</source>
        <translation>검색엔진의 URL 추가 페이지 방문</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>참고:</translation>
    </message>
    <message>
        <source>IndexNow engines pass each address they take on to every other one: one of them is enough.</source>
        <translation>IndexNow 검색엔진은 받은 주소를 서로 모두 공유하므로 그중 하나면 충분합니다.</translation>
    </message>
    <message>
        <source>Before the first run, make the site&apos;s key with Tools, IndexNow key... and upload the key file to the site.</source>
        <translation>처음 실행하기 전에 [도구] &gt; [IndexNow 키...]에서 사이트 키를 만들고 키 파일을 사이트에 올리세요.</translation>
    </message>
    <message>
        <source>An engine marked (Category) files the site under a category of its own: check the choice below the list.</source>
        <translation>(Category) 표시가 있는 검색엔진은 자체 카테고리로 사이트를 분류합니다. 목록 아래의 선택을 확인하세요.</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>이전 페이지(&amp;P)</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>이전 페이지로 이동</translation>
    </message>
    <message>
        <source>Submit Site</source>
        <translation>사이트 등록</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>실행 상태</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Not submitted yet.</source>
        <translation>아직 등록하지 않았습니다.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>One row per engine: its name, its status and the answer it gave</source>
        <translation>검색엔진마다 한 행: 이름, 상태, 응답</translation>
    </message>
    <message>
        <source>&amp;Submit now</source>
        <translation>지금 등록(&amp;S)</translation>
    </message>
    <message>
        <source>Submit your site now</source>
        <translation>지금 사이트 등록</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>중지(&amp;O)</translation>
    </message>
    <message>
        <source>Stop all process</source>
        <translation>모든 작업 중지</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>건너뛰기(&amp;K)</translation>
    </message>
    <message>
        <source>Skip current process</source>
        <translation>현재 작업 건너뛰기</translation>
    </message>
    <message>
        <source>View &amp;log file...</source>
        <translation>로그 파일 보기(&amp;L)...</translation>
    </message>
    <message>
        <source>View log file</source>
        <translation>로그 파일 보기</translation>
    </message>
    <message>
        <source>View server &amp;response</source>
        <translation>서버 응답 보기(&amp;R)</translation>
    </message>
    <message>
        <source>View server response</source>
        <translation>서버 응답 보기</translation>
    </message>
    <message>
        <source>Open the log of an earlier run</source>
        <translation>이전 실행의 로그 열기</translation>
    </message>
    <message>
        <source>Earlier r&amp;uns</source>
        <translation>이전 실행(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Manual submit</source>
        <translation>수동 등록(&amp;M)</translation>
    </message>
    <message>
        <source>Click here to continue submitting</source>
        <translation>등록을 계속하려면 여기를 누르세요</translation>
    </message>
    <message>
        <source>Instruction: Google, Bing, Yandex, Baidu, Naver and Seznam take sites through their webmaster consoles. Please select one, click Submit now button and follow the instructions there.</source>
        <translation>안내: Google, Bing, Yandex, Baidu, 네이버, Seznam은 웹마스터 도구로 사이트를 받습니다. 하나를 선택하고 [지금 등록] 버튼을 누른 뒤 안내를 따르세요.</translation>
    </message>
    <message>
        <source>Engines that take manual submission</source>
        <translation>수동 등록을 받는 검색엔진</translation>
    </message>
    <message>
        <source>Please select a search engine then click Submit now button</source>
        <translation>검색엔진을 선택한 다음 [지금 등록] 버튼을 누르세요</translation>
    </message>
    <message>
        <source>Submit your site manually</source>
        <translation>사이트 수동 등록</translation>
    </message>
    <message>
        <source>Visit the home page of the search engine</source>
        <translation>검색엔진의 홈페이지 방문</translation>
    </message>
    <message>
        <source>Manual Submit</source>
        <translation>수동 등록</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;META tag generator...</source>
        <translation>META 태그 생성기(&amp;M)...</translation>
    </message>
    <message>
        <source>IndexNow &amp;key...</source>
        <translation>IndexNow 키(&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;Accounts...</source>
        <translation>계정(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Set proxy server...</source>
        <translation>프록시 서버 설정(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Help contents</source>
        <translation>도움말 목차(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Zentaporix Web site</source>
        <translation>Zentaporix 웹사이트(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Please select a search engine</source>
        <translation>검색엔진을 선택하세요</translation>
    </message>
    <message>
        <source>The site file %1 does not exist.</source>
        <translation>사이트 파일 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>검색엔진</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Server Responses</source>
        <translation>서버 응답</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>주소 수</translation>
    </message>
    <message>
        <source>Do you want to submit your Web site now?</source>
        <translation>지금 웹사이트를 등록하시겠습니까?</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>Submitting...</source>
        <translation>등록하는 중...</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>준비하는 중</translation>
    </message>
    <message>
        <source>Submitting</source>
        <translation>등록하는 중</translation>
    </message>
    <message>
        <source>%1: %2 OK, %3 failed</source>
        <translation>%1: 성공 %2, 실패 %3</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Do you want to view the log file?</source>
        <translation>로그 파일을 보시겠습니까?</translation>
    </message>
    <message>
        <source>Stop the submission?</source>
        <translation>등록을 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 does not exist yet: it is written by a run.</source>
        <translation>%1이(가) 아직 없습니다. 실행하면 만들어집니다.</translation>
    </message>
    <message>
        <source>No program could be started to open %1.</source>
        <translation>%1을(를) 열 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>(no site)</source>
        <translation>(사이트 없음)</translation>
    </message>
    <message>
        <source>%1 — %2 — %3 OK, %4 failed</source>
        <translation>%1 — %2 — 성공 %3, 실패 %4</translation>
    </message>
    <message>
        <source>No run yet</source>
        <translation>아직 실행 기록 없음</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Load Site Info</source>
        <translation>사이트 정보 불러오기</translation>
    </message>
    <message>
        <source>Save Site Info</source>
        <translation>사이트 정보 저장</translation>
    </message>
    <message>
        <source>Choose the Site&apos;s Pages</source>
        <translation>사이트 페이지 선택</translation>
    </message>
    <message>
        <source>Read from the address at each run</source>
        <translation>실행할 때마다 주소에서 읽음</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>읽는 중...</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>The site has no URL yet</source>
        <translation>사이트에 아직 URL이 없습니다</translation>
    </message>
    <message>
        <source>No engine has taken pages of %1 yet</source>
        <translation>아직 %1의 페이지를 받은 검색엔진이 없습니다</translation>
    </message>
    <message>
        <source>All engines (the record cannot be read)</source>
        <translation>모든 검색엔진(기록을 읽을 수 없음)</translation>
    </message>
    <message>
        <source>every engine</source>
        <translation>모든 검색엔진</translation>
    </message>
    <message>
        <source>Forget which pages %1 took for %2? The next run sends them all again.</source>
        <translation>%1이(가) %2에 대해 받은 페이지 기록을 지우시겠습니까? 다음 실행에서 모두 다시 보냅니다.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All engines (%n address(es))</source>
        <translation>
            <numerusform>모든 검색엔진(주소 %n개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n address(es))</source>
        <translation>
            <numerusform>%1(주소 %n개)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host</source>
        <translation>
            <numerusform>%Ln페이지, 키의 호스트에 %L1</numerusform>
        </translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s), %L1 on the key&apos;s host, and the site&apos;s address</source>
        <translation>
            <numerusform>%Ln페이지, 키의 호스트에 %L1, 그리고 사이트 주소</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out or not read (%Ln):</source>
        <translation>
            <numerusform>제외되었거나 읽지 못함 (%Ln):</numerusform>
        </translation>
    </message>
    <message>
        <source>Zentaporix files (*.ZPX *.zpx)</source>
        <translation>Zentaporix 파일 (*.ZPX *.zpx)</translation>
    </message>
    <message>
        <source>Sitemaps and page lists (*.xml *.gz *.txt);;All files (*)</source>
        <translation>사이트맵과 페이지 목록 (*.xml *.gz *.txt);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Every page of the site with its state for each engine, and each engine&apos;s coverage over time</source>
        <translation>사이트의 모든 페이지와 검색엔진별 상태, 그리고 검색엔진별 적용 범위의 변화</translation>
    </message>
    <message>
        <source>Pages and inde&amp;x...</source>
        <translation>페이지와 색인(&amp;X)...</translation>
    </message>
</context>
<context>
    <name>TFormMeta</name>
    <message>
        <source>META Tag Generator</source>
        <translation>META 태그 생성기</translation>
    </message>
    <message>
        <source>You should make sure that your page have Keywords and Description META tag before submitting it to search engines.</source>
        <translation>검색엔진에 등록하기 전에 페이지에 Keywords와 Description META 태그가 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Keywords and Description</source>
        <translation>키워드와 설명</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>키워드:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Generate META tag</source>
        <translation>META 태그 생성</translation>
    </message>
    <message>
        <source>META Tag</source>
        <translation>META 태그</translation>
    </message>
    <message>
        <source>Click Generate META tag and then CCopy META tag to clipboard button. Open your HTML editor program to insert it after &lt;HEAD&gt; tag.</source>
        <translation>[META 태그 생성]을 누른 다음 [META 태그를 클립보드에 복사]를 누르세요. HTML 편집기에서 &lt;HEAD&gt; 태그 뒤에 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Copy META tag to clipboard</source>
        <translation>META 태그를 클립보드에 복사</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>You should enter some keywords in Keywords edit box.</source>
        <translation>키워드 입력란에 키워드를 입력하세요.</translation>
    </message>
    <message>
        <source>You should enter a brief description about your site in Description edit box.</source>
        <translation>설명 입력란에 사이트에 대한 간단한 설명을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>TFormPreferences</name>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>프록시 서버</translation>
    </message>
    <message>
        <source>Proxy address:</source>
        <translation>프록시 주소:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>프록시 포트:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>&amp;Window language:</source>
        <translation>창 언어(&amp;W):</translation>
    </message>
    <message>
        <source>System: the desktop&apos;s language</source>
        <translation>시스템: 데스크톱의 언어</translation>
    </message>
    <message>
        <source>A new language shows at the next start.</source>
        <translation>새 언어는 다음 시작 때 표시됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
</context>
<context>
    <name>Webmaster</name>
    <message>
        <source>The site names no page list (Pages): the engine takes the site&apos;s addresses</source>
        <translation>사이트에 페이지 목록이 지정되지 않았습니다(페이지): 검색엔진은 사이트의 주소를 받습니다</translation>
    </message>
    <message>
        <source>No page of %1 lies on %2</source>
        <translation>%1의 어떤 페이지도 %2에 없습니다</translation>
    </message>
    <message>
        <source>sent %1, %2 waiting for tomorrow&apos;s quota</source>
        <translation>%1개 보냄, %2개는 내일 할당량 대기</translation>
    </message>
    <message>
        <source>quota used up today, %1 waiting for tomorrow&apos;s quota</source>
        <translation>오늘 할당량 소진, %1개는 내일 할당량 대기</translation>
    </message>
    <message>
        <source>quota used up today</source>
        <translation>오늘 할당량 소진</translation>
    </message>
    <message>
        <source>the %1 site %2</source>
        <extracomment>An engine&apos;s site: &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>%1 사이트 %2</translation>
    </message>
    <message>
        <source>Enter the %1 (Tools, Accounts…)</source>
        <translation>%1을(를) 입력하십시오(도구, 계정…)</translation>
    </message>
    <message>
        <source>not on %1</source>
        <extracomment>%1 names the engine&apos;s site, such as &quot;the Bing site https://www.example.com/&quot;</extracomment>
        <translation>%1에 없음</translation>
    </message>
    <message>
        <source>Reading the pages</source>
        <translation>페이지를 읽는 중</translation>
    </message>
</context>
<context>
    <name>Yandex</name>
    <message>
        <source>Yandex OAuth token</source>
        <translation>Yandex OAuth 토큰</translation>
    </message>
    <message>
        <source>Choose the Yandex host for this site (Tools, Accounts…)</source>
        <translation>이 사이트의 Yandex 호스트를 선택하십시오(도구, 계정…)</translation>
    </message>
    <message>
        <source>the Yandex host %1</source>
        <translation>Yandex 호스트 %1</translation>
    </message>
    <message>
        <source>sitemap added</source>
        <translation>사이트맵 추가됨</translation>
    </message>
    <message>
        <source>sitemap not added: %1</source>
        <translation>사이트맵 추가 안 됨: %1</translation>
    </message>
    <message>
        <source>quota %1 a day</source>
        <translation>할당량 하루 %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln already in Yandex&apos;s recrawl queue</source>
        <translation>
            <numerusform>%Ln개는 이미 Yandex 재크롤링 대기열에 있음</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding the sitemap</source>
        <translation>사이트맵을 추가하는 중</translation>
    </message>
    <message>
        <source>Asking for the user</source>
        <translation>사용자를 묻는 중</translation>
    </message>
    <message>
        <source>Asking for the quota</source>
        <translation>할당량을 묻는 중</translation>
    </message>
    <message>
        <source>Sending the pages</source>
        <translation>페이지를 보내는 중</translation>
    </message>
    <message numerus="yes">
        <source>%Ln page(s) recrawled by Yandex&apos;s robot since the last run</source>
        <translation>
            <numerusform>마지막 실행 이후 Yandex 로봇이 %Ln 페이지를 다시 크롤링함</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Yandex&apos;s robot could not crawl %Ln page(s): make sure the robot can reach them</source>
        <translation>
            <numerusform>Yandex 로봇이 %Ln 페이지를 크롤링하지 못함: 로봇이 접근할 수 있는지 확인하세요</numerusform>
        </translation>
    </message>
    <message>
        <source>recrawl tasks not read: %1</source>
        <extracomment>%1 is Yandex&apos;s answer that ended the reading of the recrawl tasks</extracomment>
        <translation>재크롤링 작업을 읽지 못함: %1</translation>
    </message>
    <message>
        <source>Reading the recrawl tasks: %1 of %2</source>
        <translation>재크롤링 작업을 읽는 중: %1 / %2</translation>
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
        <translation>OAuth 토큰(&amp;A):</translation>
    </message>
    <message>
        <source>An OAuth token of Yandex OAuth with access to Yandex Webmaster</source>
        <translation>Yandex Webmaster에 접근할 수 있는 Yandex OAuth 토큰</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>호스트(&amp;H):</translation>
    </message>
    <message>
        <source>The site among the hosts of your Yandex Webmaster account</source>
        <translation>Yandex Webmaster 계정의 호스트 중 이 사이트</translation>
    </message>
    <message>
        <source>Fin&amp;d hosts</source>
        <translation>호스트 찾기(&amp;D)</translation>
    </message>
    <message>
        <source>Lists the hosts the token reaches</source>
        <translation>토큰으로 접근할 수 있는 호스트를 나열합니다</translation>
    </message>
    <message>
        <source> (not verified)</source>
        <translation> (확인되지 않음)</translation>
    </message>
</context>
</TS>
