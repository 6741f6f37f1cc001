<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy_AM">
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>Get Device Status</source>
        <translation>Սարքի կարգավիճակ</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Կարգավիճակի բայթ 0</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Չի օգտագործվում</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Ընդհանուր սխալ 0,1,2</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Տպիչի սխալ</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Առանց արտաքին ցուցասարքի</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Ամսաթիվը և ժամը սահմանված չեն</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Անվավեր հրաման</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Շարահյուսական սխալ</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Կարգավիճակի բայթ 3</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Սխալի կոդ կամ գերլցում</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Կարգավիճակի բայթ 1</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Սխալ գաղտնաբառ</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Կտրիչի սխալ</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Պահուստային</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Հիշողությունը զրոյացված է</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Արգելված հրաման</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Գումարների գերլցում</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Կարգավիճակի բայթ 4</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Ընդհանուր սխալ 4,5</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>ՖՀ-ն լցված է</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>ՖՀ-ն գրեթե լցված է</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Վնասված գրառում ՖՀ-ում</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>ՖՀ-ում գրանցման սխալ</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Կարգավիճակի բայթ 2</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Տպումը թույլատրված է</translation>
    </message>
    <message>
        <source>Open Non-fiscal Receipt</source>
        <translation>Բաց ոչ ֆիսկալ կտրոն</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Թուղթը վերջանում է (JT)</translation>
    </message>
    <message>
        <source>Open Fiscal Receipt</source>
        <translation>Բաց ՀԴՄ կտրոն</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Թուղթը վերջացել է (JT)</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Թուղթը վերջանում է</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Թուղթը վերջացել է</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Կարգավիճակի բայթ 5</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Սերիական համարները սահմանված են</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>ԱԱՀ դրույքաչափերը սահմանված են</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>ՀԴՄ-ն ֆիսկալացված է</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>ՖՀ-ի գերլցում</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>SYN-երի քանակ</translation>
    </message>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Այս գործողությունը կհանգեցնի գերլցման</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Սխալ կապ ԱԱՀ դրույքաչափի հետ</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Այս կտրոնում այլ գործարքներ կատարելու իրավունք չունեք</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Այս կտրոնում այլ վճարումներ կատարելու իրավունք չունեք</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Զրոյական գումարով վաճառքի գրանցման փորձ</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Վաճառքի գրանցման փորձ վճարումն սկսելուց հետո</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Ընտրված գործողության իրավունք չունեք</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>ԱԱՀ դրույքաչափի հետ կապն անջատված է</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Հաշիվ-ապրանքագրի համարն անսահմանափակ է</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Սխալ ամսաթիվ/ժամ</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Մուտքագրվել է մեկից ավելի տասնորդական կետ</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Չափազանց շատ պլյուս/մինուս</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Պլյուս/մինուսի սխալ դիրք</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Սխալ նիշ - օրինակ՝ շտրիխ-կոդ, որը պարունակում է ոչ միայն թվեր</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Տասնորդական կետից հետո նիշերը թույլատրվածից շատ են</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Մուտքագրված նիշերը թույլատրվածից շատ են</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Վաճառքի ռեժիմից դուրս գալու փորձ, երբ ՀԴՄ կտրոնը բաց է, բայց վճարում չկա</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>Այս դեպքում սխալ ստեղն եք սեղմել</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Արժեքը թույլատրելի միջակայքից դուրս է</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Հավելավճարը կամ զեղչն արգելված է</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>&apos;VOID&apos; (չեղարկում) գործողությունն անհնար է</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Գոյություն չունեցող գործարքի խորը չեղարկման փորձ</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Վճարման փորձ մինչև կտրոնի բացումը</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>PLU-ի վաճառքի փորձ պաշարից ավելի քանակով</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Սխալ կապ ՀԴՄ-ի և էլեկտրոնային կշեռքի միջև</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Դատարկ անուն</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Ֆիսկալ հիշողությունը լցված է</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Ֆիսկալ հիշողությունը գրեթե լցված է</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Սխալ շտրիխ-կոդ (սխալ ստուգիչ գումար)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Վաճառքի գրանցման կամ հաշվետվության փորձ զրոյական շտրիխ-կոդով</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>PLU-ի ծրագրավորման փորձ քաշային շտրիխ-կոդով</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Վաճառքի կամ հաշվետվության փորձ չծրագրավորված շտրիխ-կոդով</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Արդեն գոյություն ունեցող շտրիխ-կոդի ծրագրավորման փորձ</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Քաշային շտրիխ-կոդի հանրագումար</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Նույն անունը</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Չի գտնվել</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Սխալ SHA1 տող</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Արժույթի անվանումը ծրագրավորված չէ</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Կտրոնի վերնագիրը ծրագրավորված չէ</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>ԱԱՀ դրույքաչափերը ծրագրավորված չեն</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Չիպը բացակայում է</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD քարտը դատարկ չէ</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Սխալ SD քարտ</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD քարտ - Ֆայլը չի գտնվել</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD քարտ - Ֆայլը չի բացվում</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD քարտ - Վերագրանցումն անհնար է</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD քարտ - Գրանցման սխալ</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Սխալ գաղտնաբառ</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Վկայականը մուտքագրված չէ</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Ֆիսկալ հիշողությունը բացակայում է</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Սխալ տվյալներ ՖՀ-ում !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Սխալ ՖՀ-ի գրառման մեջ !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! ՖՀ-ի չափի սխալ !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! ՖՀ-ի չափը փոխվել է !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Սխալ</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Անհրաժեշտ են սերվերի տվյալներ</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Ստացվել է ավարտի հրաման</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Օրական հաշվետվություն նույն ամսաթվով</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Գերլցում min</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Օրական ֆինանսական հաշվետվությունը գերլցված է</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Առաջին կտրոնից անցել է ավելի քան 24 ժամ առանց օրական Z հաշվետվության</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Ըստ օպերատորների հաշվետվությունը գերլցված է</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Ըստ PLU-ների հաշվետվությունը գերլցված է</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Պարբերական հաշվետվության գերլցում</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Ընթացիկ ամսաթիվը սպասարկման ամսաթվից ուշ է</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>Էլեկտրոնային մատյանը գերլցված է</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Գերլցում max</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Անհրաժեշտ է պարբերական Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Պահանջված գործողությունից առաջ պետք է տպել օրական Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Պահանջված գործողությունից առաջ պետք է տպել Z հաշվետվություն ըստ օպերատորների</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Պահանջված գործողությունից առաջ պետք է տպել Z հաշվետվություն ըստ PLU/ապրանքների</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Պահանջված գործողությունից առաջ պետք է տպել Z հաշվետվություն ըստ խմբերի</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>Էլեկտրոնային մատյանը դատարկ չէ</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Այս դաշտի արժեքը փոխելն արգելված է</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM-ը ակտիվ չէ</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM-ը տարբեր է</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM-ը բացակայում է</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Տերմինալում տեղը բավարար չէ</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Տերմինալի սպասման ժամանակը լրացել է</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Տերմինալը տարբեր է</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Տերմինալի սխալ պատասխան</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Տերմինալի SIM քարտը արգելափակված է</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Պահանջված գործողությունից առաջ պետք է կատարել ձեռքով փոխանցում։</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Տերմինալի SIM քարտը տարբեր է</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Տերմինալի կապը սերվերի հետ</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Սերվերը տերմինալին թույլտվություն չի տալիս</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Սերվերի սխալ տվյալներ տերմինալում</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP ֆայլը գոյություն ունի</translation>
    </message>
    <message>
        <source>NEXUS Need</source>
        <translation>Անհրաժեշտ է NEXUS</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Տերմինալը դատարկ չէ</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Տերմինալի օպերատորի ID-ի կապ</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Գործողությունն արգելված է</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Արժեքը մուտքագրված չէ</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Սխալ FTP կարգավորումներ</translation>
    </message>
    <message>
        <source>GTAPP Get Near</source>
        <translation>GTAPP՝ մոտեցում</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Սխալ SD քարտ</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD քարտը փոխվել է</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>SD քարտը բացակայում է</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD քարտը լցված է</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD քարտը դատարկ է</translation>
    </message>
</context>
<context>
    <name>HttpInterface</name>
    <message>
        <source>The HTTP interface is not started: Http/Listen &quot;%1&quot; is not an address and port such as 127.0.0.1:4567.</source>
        <translation>HTTP միջերեսը չի գործարկվել՝ Http/Listen &quot;%1&quot;-ը 127.0.0.1:4567-ի նման հասցե և պորտ չէ։</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: Http/Listen %1 is not a loopback address and Http/Token is empty. Set a token (tillorctl config set Http/Token ...) or listen on 127.0.0.1.</source>
        <translation>HTTP միջերեսը չի գործարկվել՝ Http/Listen %1-ը loopback հասցե չէ, իսկ Http/Token-ը դատարկ է։ Սահմանեք տոկեն (tillorctl config set Http/Token ...) կամ լսեք 127.0.0.1-ում։</translation>
    </message>
    <message>
        <source>The HTTP request store cannot be used (%1): printing requests are refused.</source>
        <translation>HTTP հարցումների պահոցը հնարավոր չէ օգտագործել (%1)՝ տպման հարցումները մերժվում են։</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: cannot listen on %1.</source>
        <translation>HTTP միջերեսը չի գործարկվել՝ հնարավոր չէ լսել %1-ում։</translation>
    </message>
    <message>
        <source>The answer of HTTP request %1 could not be recorded: %2</source>
        <translation>HTTP հարցման %1 պատասխանը հնարավոր չեղավ գրանցել՝ %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Կարգավորումներ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Հաշվետվություններ</translation>
    </message>
    <message>
        <source>Tillor is PAUSED while making changes to settings</source>
        <translation>Tillor-ը ԴԱԴԱՐԵՑՎԱԾ Է կարգավորումները փոխելու ընթացքում</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերլուծության վիճակ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Օգնություն</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ելք</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Անգլերեն</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Բուլղարերեն</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Ալբաներեն</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Հայերեն</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Բոսնիերեն</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Վրացերեն</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Մակեդոներեն</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Ռումիներեն</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Չհաջողվեց բացել %1 սարքը։</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>SYN-երի քանակ</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Ծրագրի մասին </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Տարբերակ : </translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Կառուցված է : </translation>
    </message>
    <message>
        <source>The program will keep running in the system tray.
To terminate the program, choose Exit
in the context menu of the system tray entry.</source>
        <translation>Ծրագիրը կշարունակի աշխատել համակարգային սկուտեղում։
Ծրագիրն ավարտելու համար ընտրեք Ելք
համակարգային սկուտեղի պատկերակի ընտրացանկում։</translation>
    </message>
    <message>
        <source>Quit application?</source>
        <translation>Փակե՞լ ծրագիրը</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ընտրել թղթապանակ</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Տեքստային ֆայլեր (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Բոլոր ֆայլերը (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Ընտրել ֆայլ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ֆայլ</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Ֆայլերի տեսակ</translation>
    </message>
    <message>
        <source>The application is already running in the system tray.</source>
        <translation>Ծրագիրն արդեն աշխատում է համակարգային սկուտեղում։</translation>
    </message>
    <message>
        <source>Systray</source>
        <translation>Համակարգային սկուտեղ</translation>
    </message>
    <message>
        <source>Couldn&apos;t detect any system tray.</source>
        <translation>Համակարգային սկուտեղ չի հայտնաբերվել։</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Ռուսաստան</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Հունաստան</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ուկրաինա</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Քենիա</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Լեհաստան</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Հունգարիա</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Բուլղարիա</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Մակեդոնիա</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Վրաստան</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Ռումինիա</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Լատվիա</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Ղազախստան</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Մոլդովա</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Հայաստան</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Չեխիա</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Թուրքիա</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Ալբանիա</translation>
    </message>
    <message>
        <source>Bosnia</source>
        <translation>Բոսնիա</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Սերբիա</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Չիլի</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Եթովպիա</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Սլովակիա</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Բանգլադեշ</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Զիմբաբվե</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Տանզանիա</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Չեռնոգորիա</translation>
    </message>
    <message>
        <source>Bosnia Sarajevo</source>
        <translation>Բոսնիա Սարաևո</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Էկվադոր</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Սլովենիա</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Պանամա</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Սուդան</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Ղրղզստան</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Ավստրիա</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Թուրքմենստան</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Հնդկաստան</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ուզբեկստան</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Տաջիկստան</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Թունիս</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Կոստա Ռիկա</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Իտալիա</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Արգենտինա</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Մալթա</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Էստոնիա</translation>
    </message>
    <message>
        <source>Ethiopia CKET</source>
        <translation>Եթովպիա CKET</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Բոլորը</translation>
    </message>
    <message>
        <source>Last file %1: %2 lines, </source>
        <translation>Վերջին ֆայլը՝ %1, %2 տող, </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>ձախողվեց:</translation>
    </message>
    <message>
        <source>The settings file %1 was open to other users; it is now readable by its owner only.</source>
        <translation>Կարգավորումների %1 ֆայլը հասանելի էր այլ օգտատերերին։ Այժմ այն կարող է կարդալ միայն իր տերը։</translation>
    </message>
    <message>
        <source>The settings file %1 is open to other users and cannot be made owner-only.</source>
        <translation>Կարգավորումների %1 ֆայլը հասանելի է այլ օգտատերերին, և հնարավոր չէ այն դարձնել միայն տիրոջը հասանելի։</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it cannot be opened); what could not be read takes its default.</source>
        <translation>Կարգավորումների %1 ֆայլը հնարավոր չէ կարդալ (այն հնարավոր չէ բացել)։ Չկարդացվածի փոխարեն օգտագործվում են լռելյայն արժեքները։</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it is not a valid settings file); what could not be read takes its default.</source>
        <translation>Կարգավորումների %1 ֆայլը հնարավոր չէ կարդալ (այն վավեր կարգավորումների ֆայլ չէ)։ Չկարդացվածի փոխարեն օգտագործվում են լռելյայն արժեքները։</translation>
    </message>
    <message>
        <source>The operator password is kept in the desktop&apos;s secret store, which does not answer here; the factory password is used.</source>
        <translation>Օպերատորի գաղտնաբառը պահվում է աշխատասեղանի գաղտնիքների պահոցում, որն այստեղ չի պատասխանում։ Օգտագործվում է գործարանային գաղտնաբառը։</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Որոնել</translation>
    </message>
    <message>
        <source>Looking for the device on %1 ...</source>
        <translation>Սարքի որոնում՝ %1 ...</translation>
    </message>
    <message>
        <source>Found %1 at %2 baud: %3</source>
        <translation>Սարքը գտնվել է %1 պորտում, %2 բոդ՝ %3</translation>
    </message>
    <message>
        <source>The HTTP token is kept in the desktop&apos;s secret store, which does not answer here; the HTTP interface has no token.</source>
        <translation>HTTP բանալին պահվում է աշխատասեղանի գաղտնիքների պահոցում, որն այստեղ չի պատասխանում։ HTTP միջերեսն աշխատում է առանց բանալու։</translation>
    </message>
    <message>
        <source>&amp;Start service</source>
        <translation>&amp;Գործարկել ծառայությունը</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device: no sale can be registered until it is voided. Void it with &quot;Void receipt&quot; when a report of this window asks, or with &quot;%1&quot;.</source>
        <translation>Սարքում բաց է ՀԴՄ կտրոն. ոչ մի վաճառք չի կարող գրանցվել, մինչև այն չչեղարկվի։ Չեղարկեք այն «Չեղարկել կտրոնը» կոճակով, երբ այս պատուհանի հաշվետվությունը հարցնի, կամ &quot;%1&quot; հրամանով։</translation>
    </message>
    <message>
        <source>Out of paper: load paper to continue</source>
        <translation>Թուղթը վերջացել է. լիցքավորեք թուղթ՝ շարունակելու համար</translation>
    </message>
    <message>
        <source>Tillor finishes %1, then it pauses</source>
        <translation>Tillor-ն ավարտում է %1-ը, ապա դադարեցվում է</translation>
    </message>
    <message>
        <source>Tillor is printing %1</source>
        <translation>Tillor-ը տպում է %1-ը</translation>
    </message>
    <message>
        <source>Tillor is running</source>
        <translation>Tillor-ն աշխատում է</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and its power.</source>
        <translation>Սարքը չի պատասխանում. ստուգեք մալուխը և սնուցումը։</translation>
    </message>
    <message>
        <source>&amp;Pause service</source>
        <translation>&amp;Դադարեցնել ծառայությունը</translation>
    </message>
    <message>
        <source>The service starts when this operation ends.</source>
        <translation>Ծառայությունը կգործարկվի, երբ այս գործողությունն ավարտվի։</translation>
    </message>
    <message>
        <source>Tillor is paused: command files wait until it runs again.
To resume, choose Restore in the context menu of the system tray entry
and press Start service.</source>
        <translation>Tillor-ը դադարեցված է. հրամանների ֆայլերը սպասում են, մինչև այն նորից աշխատի։
Շարունակելու համար ընտրեք Վերականգնել համակարգային սկուտեղի պատկերակի համատեքստային ընտրացանկում
և սեղմեք Գործարկել ծառայությունը։</translation>
    </message>
    <message>
        <source>No port to try: connect the device and check its cable.</source>
        <translation>Փորձելու պորտ չկա. միացրեք սարքը և ստուգեք մալուխը։</translation>
    </message>
    <message>
        <source>No device answered on the ports tried: %1.</source>
        <translation>Ոչ մի սարք չպատասխանեց փորձված պորտերում՝ %1։</translation>
    </message>
    <message>
        <source>Waiting until Tillor has finished %1...</source>
        <translation>Սպասում ենք, մինչև Tillor-ն ավարտի %1-ը...</translation>
    </message>
</context>
<context>
    <name>OpenFiscDialog</name>
    <message>
        <source>Error</source>
        <translation>Սխալ</translation>
    </message>
    <message>
        <source>Void receipt</source>
        <translation>Չեղարկել կտրոնը</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ՍԽԱԼ</translation>
    </message>
    <message>
        <source>The previous fiscal receipt is not closed.</source>
        <translation>Նախորդ ՀԴՄ կտրոնը փակված չէ։</translation>
    </message>
</context>
<context>
    <name>OperatorAdvice</name>
    <message>
        <source>Out of paper: load paper, then try again.</source>
        <translation>Թուղթը վերջացել է. լիցքավորեք թուղթ, ապա նորից փորձեք։</translation>
    </message>
    <message>
        <source>Wrong password: check the operator&apos;s password.</source>
        <translation>Սխալ գաղտնաբառ. ստուգեք օպերատորի գաղտնաբառը։</translation>
    </message>
    <message>
        <source>The device refused the date or the range: check the values entered.</source>
        <translation>Սարքը մերժեց ամսաթիվը կամ միջակայքը. ստուգեք մուտքագրված արժեքները։</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and that it is switched on.</source>
        <translation>Սարքը չի պատասխանում. ստուգեք մալուխը և արդյոք այն միացված է։</translation>
    </message>
    <message>
        <source>The printer reports a fault: check that its cover is closed.</source>
        <translation>Տպիչը անսարքություն է հաղորդում. ստուգեք, որ կափարիչը փակ է։</translation>
    </message>
    <message>
        <source>A receipt is open on the device: finish or void it, then try again.</source>
        <translation>Սարքում բաց կտրոն կա. ավարտեք կամ չեղարկեք այն, ապա նորից փորձեք։</translation>
    </message>
    <message>
        <source>The device&apos;s port cannot be opened: check the cable, the power and the port in the settings.</source>
        <translation>Սարքի պորտը հնարավոր չէ բացել. ստուգեք մալուխը, սնուցումը և պորտը կարգավորումներում։</translation>
    </message>
    <message>
        <source>The device was unplugged: plug it in again.</source>
        <translation>Սարքն անջատվել է. նորից միացրեք այն։</translation>
    </message>
    <message>
        <source>The device is still busy: wait until it has finished, then try again.</source>
        <translation>Սարքը դեռ զբաղված է. սպասեք, մինչև ավարտի, ապա նորից փորձեք։</translation>
    </message>
    <message>
        <source>The device is not one Tillor knows: check the device type in the settings.</source>
        <translation>Tillor-ը չի ճանաչում այս սարքը. ստուգեք սարքի տեսակը կարգավորումներում։</translation>
    </message>
</context>
<context>
    <name>OutputThread</name>
    <message>
        <source>Error: NO PAPER</source>
        <translation>Սխալ՝ ԹՈՒՂԹ ՉԿԱ</translation>
    </message>
    <message>
        <source>Failed to open bon</source>
        <translation>Չհաջողվեց բացել կտրոնը</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Սխալ գաղտնաբառ</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device</source>
        <translation>Սարքում բաց ՀԴՄ կտրոն կա</translation>
    </message>
    <message>
        <source>the device registered a sale twice (its total %1, the sales sent %2)</source>
        <translation>սարքը վաճառքը գրանցել է երկու անգամ (նրա հանրագումարը՝ %1, ուղարկված վաճառքները՝ %2)</translation>
    </message>
    <message>
        <source>the device registered a sale twice (it counts %1 sales, the sales sent %2)</source>
        <translation>սարքը վաճառքը գրանցել է երկու անգամ (այն հաշվում է %1 վաճառք, ուղարկված վաճառքները՝ %2)</translation>
    </message>
    <message>
        <source>the device registered a payment twice (its total %1, the sales sent %2)</source>
        <translation>սարքը վճարումը գրանցել է երկու անգամ (նրա հանրագումարը՝ %1, ուղարկված վաճառքները՝ %2)</translation>
    </message>
    <message>
        <source>Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). It was answered with a failure and not run.</source>
        <translation>Սխալ՝ հրամանների %1 ֆայլը մեծ է %2 բայթից (Files/ExecFileMaxSize)։ Պատասխանվել է ձախողմամբ և չի կատարվել։</translation>
    </message>
    <message>
        <source>Receipt voided</source>
        <translation>Կտրոնը չեղարկված է</translation>
    </message>
    <message>
        <source>Receipt not voided</source>
        <translation>Կտրոնը չեղարկված չէ</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Սխալ՝ հնարավոր չէ ստեղծել Temp թղթապանակը պատասխանի ֆայլի համար։ Խնդրում ենք ստուգել ուղին։</translation>
    </message>
    <message>
        <source>Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Հնարավոր չէ ստեղծել Temp թղթապանակը պատասխանի ֆայլի համար։ Խնդրում ենք ստուգել ուղին։</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create answer file. Please check path.</source>
        <translation>Սխալ՝ հնարավոր չէ ստեղծել պատասխանի ֆայլը։ Խնդրում ենք ստուգել ուղին։</translation>
    </message>
    <message>
        <source>Can&apos;t create answer file. Please check path.</source>
        <translation>Հնարավոր չէ ստեղծել պատասխանի ֆայլը։ Խնդրում ենք ստուգել ուղին։</translation>
    </message>
    <message>
        <source>No command file is looked for: the setting Files/ExecFileName is empty.</source>
        <translation>Հրամանների ֆայլ չի որոնվում՝ Files/ExecFileName կարգավորումը դատարկ է։</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be used: %2</source>
        <translation>Գործարկումների %1 մատյանը հնարավոր չէ օգտագործել՝ %2</translation>
    </message>
    <message>
        <source>it is read-only, so it could not be removed</source>
        <translation>այն միայն կարդալու համար է, ուստի չէր կարող հեռացվել</translation>
    </message>
    <message>
        <source>neither it nor its folder %1 lets this user delete it, so it could not be removed</source>
        <translation>ո՛չ այն, ո՛չ էլ դրա %1 թղթապանակը թույլ չեն տալիս այս օգտատիրոջը ջնջել այն, ուստի այն չէր կարող հեռացվել</translation>
    </message>
    <message>
        <source>Command file %1 in %2 is not run: its name is not valid in the system&apos;s encoding.</source>
        <translation>Հրամանների ֆայլը %1 %2-ում չի գործարկվում՝ դրա անունը վավեր չէ համակարգի կոդավորման մեջ։</translation>
    </message>
    <message>
        <source>Command file %1 is not run: %2.</source>
        <translation>Հրամանների ֆայլը %1 չի գործարկվում՝ %2։</translation>
    </message>
    <message>
        <source>Command file %1 was run and answered but could not be removed; it is not run again.</source>
        <translation>Հրամանների ֆայլը %1 գործարկվեց և պատասխան ստացավ, բայց հնարավոր չեղավ հեռացնել. այն նորից չի գործարկվում։</translation>
    </message>
    <message>
        <source>Command file %1 was answered but could not be removed; it is left alone.</source>
        <translation>Հրամանների ֆայլը %1 պատասխան ստացավ, բայց հնարավոր չեղավ հեռացնել. այն թողնվում է անփոփոխ։</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>այն հնարավոր չէ զննել</translation>
    </message>
    <message>
        <source>its folder %1 is not writable, so it could not be removed</source>
        <translation>դրա %1 թղթապանակը գրելի չէ, ուստի այն չէր կարող հեռացվել</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder with the sticky bit, so it could not be removed</source>
        <translation>այն պատկանում է մեկ այլ օգտատիրոջ sticky բիթով թղթապանակում, ուստի այն չէր կարող հեռացվել</translation>
    </message>
    <message>
        <source>the move folder %1 does not exist</source>
        <translation>տեղափոխման %1 թղթապանակը գոյություն չունի</translation>
    </message>
    <message>
        <source>the move folder %1 is not writable</source>
        <translation>տեղափոխման %1 թղթապանակը գրելի չէ</translation>
    </message>
    <message>
        <source>its answer file %1 is not writable</source>
        <translation>դրա պատասխանի %1 ֆայլը գրելի չէ</translation>
    </message>
    <message>
        <source>its answer folder %1 is not writable</source>
        <translation>դրա պատասխանների %1 թղթապանակը գրելի չէ</translation>
    </message>
    <message>
        <source>its answer folder %1 cannot be created</source>
        <translation>դրա պատասխանների %1 թղթապանակը հնարավոր չէ ստեղծել</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Չհաջողվեց բացել %1 սարքը։</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device and no sale can be registered until it is closed. Void it with &quot;%1&quot; (or start the service with --void-open-receipt).</source>
        <translation>Սարքում բաց ՀԴՄ կտրոն կա, և ոչ մի վաճառք չի կարող գրանցվել, մինչև այն չփակվի։ Չեղարկեք այն &quot;%1&quot;-ով (կամ գործարկեք ծառայությունը --void-open-receipt-ով)։</translation>
    </message>
    <message>
        <source>Voided the receipt that the interrupted run of %1 left open (result %2)</source>
        <translation>Չեղարկվեց այն կտրոնը, որը %1-ի ընդհատված գործարկումը թողել էր բաց (արդյունք %2)</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had its receipt registered: its answer %2 was completed from the run journal and nothing was sent again</source>
        <translation>%1-ի ընդհատված գործարկման կտրոնը գրանցված էր՝ դրա %2 պատասխանը լրացվեց գործարկումների մատյանից, և ոչինչ նորից չուղարկվեց</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had no receipt registered: the file runs again from the start</source>
        <translation>%1-ի ընդհատված գործարկման կտրոնը գրանցված չէր՝ ֆայլը նորից գործարկվում է սկզբից</translation>
    </message>
    <message>
        <source>the copy to %1 failed: %2</source>
        <translation>%1-ում պատճենումը ձախողվեց. %2</translation>
    </message>
    <message>
        <source>malformed header: SEQ must be a number from 0 to 199</source>
        <translation>սխալ վերնագիր. SEQ-ը պետք է լինի թիվ 0-ից 199</translation>
    </message>
    <message>
        <source>the device did not close it (%1)</source>
        <translation>սարքը այն չփակեց (%1)</translation>
    </message>
    <message>
        <source>the command file cannot be read: %1</source>
        <translation>հրամանների ֆայլը հնարավոր չէ կարդալ. %1</translation>
    </message>
    <message>
        <source>Command file not moved (%1): it stays in place and is not run again</source>
        <translation>Հրամանների ֆայլը չտեղափոխվեց (%1). այն մնում է տեղում և կրկին չի կատարվում</translation>
    </message>
    <message>
        <source>The answer file %1 lacks %2 line(s) that could not be written (%3); the run was stopped before its next command and the command file %4 is kept. Lines missing: %5</source>
        <translation>Պատասխանների %1 ֆայլում բացակայում են %2 տող(եր), որոնք հնարավոր չեղավ գրել (%3). կատարումը դադարեցվեց հաջորդ հրամանից առաջ, և հրամանների %4 ֆայլը պահպանված է։ Բացակայող տողեր. %5</translation>
    </message>
    <message>
        <source>the file holds no command line (CMD,SEQ,______,_,__;DATA with a known command)</source>
        <translation>ֆայլը հրամանի տող չի պարունակում (CMD,SEQ,______,_,__;DATA հայտնի հրամանով)</translation>
    </message>
    <message>
        <source>malformed header: write it as CMD,SEQ,______,_,__;</source>
        <translation>սխալ վերնագիր. գրեք այն որպես CMD,SEQ,______,_,__;</translation>
    </message>
    <message>
        <source>The device does not tell its last receipt number (command 119 answered result %1, data &quot;%2&quot;): receipts are printed without it, but after a crash or a pulled cable a receipt that is no longer open cannot be told registered or not; its answer then says so, and the device&apos;s last receipt must be checked by hand</source>
        <translation>Սարքը չի հայտնում իր վերջին կտրոնի համարը (119 հրամանը պատասխանեց %1 արդյունքով, տվյալներ &quot;%2&quot;)՝ կտրոնները տպվում են առանց դրա, բայց վթարից կամ անջատված մալուխից հետո այլևս չբացված կտրոնի մասին հնարավոր չէ ասել՝ գրանցված է, թե ոչ. նրա պատասխանն այդ դեպքում ասում է դա, և սարքի վերջին կտրոնը պետք է ստուգել ձեռքով</translation>
    </message>
    <message>
        <source>The interrupted run of %1 left no open receipt, and the device cannot tell whether its receipt was registered: its answer %2 says so and nothing was sent again; check the device&apos;s last receipt</source>
        <translation>%1-ի ընդհատված գործարկումը բաց կտրոն չթողեց, և սարքը չի կարող ասել՝ դրա կտրոնը գրանցվե՞լ է. %2 պատասխանն ասում է դա, և ոչինչ նորից չի ուղարկվել. ստուգեք սարքի վերջին կտրոնը</translation>
    </message>
    <message>
        <source>The device was removed during a receipt of %1: the file stays and is finished from the run journal when the device is back</source>
        <translation>Սարքը հեռացվեց %1-ի կտրոնի ընթացքում՝ ֆայլը մնում է և ավարտվում է գործարկումների մատյանից, երբ սարքը վերադառնա</translation>
    </message>
    <message>
        <source>Out of paper: load paper into the device; Tillor waits up to %1 s for it</source>
        <translation>Թուղթը վերջացել է՝ թուղթ լցրեք սարքի մեջ. Tillor-ը սպասում է մինչև %1 s</translation>
    </message>
    <message>
        <source>Paper was loaded after %1 s; the device went on</source>
        <translation>Թուղթը լցվեց %1 s հետո. սարքը շարունակեց</translation>
    </message>
    <message>
        <source>No paper was loaded within %1 s: the command was given up</source>
        <translation>%1 s ընթացքում թուղթ չլցվեց՝ հրամանը թողնվեց</translation>
    </message>
    <message>
        <source>Without paper the receipt of %1 could not be voided: the file stays and is finished from the run journal when paper is loaded</source>
        <translation>Առանց թղթի %1-ի կտրոնը չհաջողվեց չեղարկել՝ ֆայլը մնում է և ավարտվում է գործարկումների մատյանից, երբ թուղթ լցվի</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Մուտքագրեք գաղտնաբառը</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Information</source>
        <translation>Տեղեկություն</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Սերիական համար</translation>
    </message>
    <message>
        <source>Fiscal Memory Number</source>
        <translation>Ֆիսկալ հիշողության համար</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ՀՎՀՀ</translation>
    </message>
    <message>
        <source>Registration Number</source>
        <translation>Գրանցման համար</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Սահմանել ամսաթիվ և ժամ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Հաշվետվություններ</translation>
    </message>
    <message>
        <source>Print daily Z report</source>
        <translation>Տպել Z հաշվետվությունը</translation>
    </message>
    <message>
        <source>Print daily X report</source>
        <translation>Տպել X հաշվետվությունը</translation>
    </message>
    <message>
        <source>Print PLU report</source>
        <translation>Տպել PLU հաշվետվությունը</translation>
    </message>
    <message>
        <source>Print operators report</source>
        <translation>Տպել օպերատորների հաշվետվությունը</translation>
    </message>
    <message>
        <source>Print periodical report</source>
        <translation>Տպել պարբերական հաշվետվությունը</translation>
    </message>
    <message>
        <source>FM report by date</source>
        <translation>ՖՀ հաշվետվություն ըստ ամսաթվի</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Ամսաթվից</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Մինչև ամսաթիվ</translation>
    </message>
    <message>
        <source>Short Report</source>
        <translation>Համառոտ</translation>
    </message>
    <message>
        <source>Print FM report</source>
        <translation>Տպել ՖՀ հաշվետվությունը</translation>
    </message>
    <message>
        <source>FM report by number</source>
        <translation>ՖՀ հաշվետվություն ըստ համարի</translation>
    </message>
    <message>
        <source>From number</source>
        <translation>Համարից</translation>
    </message>
    <message>
        <source>To number</source>
        <translation>Մինչև համար</translation>
    </message>
    <message>
        <source>Entered or Derived Amount</source>
        <translation>Ներդրված կամ հանված գումար</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Գումար</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Ներդրված</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Հանված</translation>
    </message>
    <message>
        <source>Register amount</source>
        <translation>Գրանցել գումարը</translation>
    </message>
    <message>
        <source>Cash Sum</source>
        <translation>Կանխիկ գումար</translation>
    </message>
    <message>
        <source>Entered Sum</source>
        <translation>Ներդրված գումար</translation>
    </message>
    <message>
        <source>Derived Sum</source>
        <translation>Հանված գումար</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Վերջի ամսաթիվը սկզբի ամսաթվից շուտ է։</translation>
    </message>
    <message>
        <source>The end date is before the start date: correct the range.</source>
        <translation>Ավարտի ամսաթիվը մեկնարկից առաջ է. ուղղեք միջակայքը։</translation>
    </message>
    <message>
        <source>Enter the first and the last number of the range.</source>
        <translation>Մուտքագրեք միջակայքի առաջին և վերջին համարները։</translation>
    </message>
    <message>
        <source>The last number is below the first: correct the range.</source>
        <translation>Վերջին համարը փոքր է առաջինից. ուղղեք միջակայքը։</translation>
    </message>
    <message>
        <source>Enter an amount, such as 12.50.</source>
        <translation>Մուտքագրեք գումար, օրինակ՝ 12.50։</translation>
    </message>
    <message>
        <source>A receipt is still open on the device: nothing was printed. Void or close it, then try again.</source>
        <translation>Սարքում դեռ բաց կտրոն կա. ոչինչ չի տպվել։ Չեղարկեք կամ փակեք այն, ապա նորից փորձեք։</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Սխալ</translation>
    </message>
    <message>
        <source>Device does not respond.</source>
        <translation>Սարքը չի պատասխանում։</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Out of paper: the device did not finish while Tillor waited. Load paper and look at the printout before you repeat the operation.</source>
        <translation>Թուղթը վերջացել է. սարքը չավարտեց, մինչ Tillor-ը սպասում էր։ Լիցքավորեք թուղթ և նայեք տպվածին՝ նախքան գործողությունը կրկնելը։</translation>
    </message>
    <message>
        <source>Unknown fiscal device.</source>
        <translation>Անհայտ ՀԴՄ։</translation>
    </message>
    <message>
        <source>Get Info..</source>
        <translation>Տեղեկության ընթերցում..</translation>
    </message>
    <message>
        <source>Daily Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Print the daily Z report now? It closes the day and cannot be taken back.</source>
        <translation>Տպե՞լ Z հաշվետվությունը հիմա։ Այն փակում է օրը և հնարավոր չէ հետ շրջել։</translation>
    </message>
    <message>
        <source>Daily X Report</source>
        <translation>X հաշվետվություն</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>PLU հաշվետվություն</translation>
    </message>
    <message>
        <source>Enter the operator&apos;s password for the operators report.</source>
        <translation>Մուտքագրեք օպերատորի գաղտնաբառը օպերատորների հաշվետվության համար։</translation>
    </message>
    <message>
        <source>Operators report cancelled: nothing was sent.</source>
        <translation>Օպերատորների հաշվետվությունը չեղարկվեց. ոչինչ չի ուղարկվել։</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Օպերատորների հաշվետվություն</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Պարբերական հաշվետվություն</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Ներդրված գումար</translation>
    </message>
    <message>
        <source>Derived Amount</source>
        <translation>Հանված գումար</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Device Settings</source>
        <translation>Սարքի կարգավորումներ</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Սարք</translation>
    </message>
    <message>
        <source>Orvik Brio</source>
        <translation>Orvik Brio</translation>
    </message>
    <message>
        <source>Online (Ordinance H-18)</source>
        <translation>Առցանց (Կարգ H-18)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Այլ</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM պորտ</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Որոնել</translation>
    </message>
    <message>
        <source>Look for the device on every port and rate</source>
        <translation>Որոնել սարքը բոլոր պորտերում և արագություններով</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Արագություն</translation>
    </message>
    <message>
        <source>Operator Settings</source>
        <translation>Օպերատորի կարգավորումներ</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Օպերատոր</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Գաղտնաբառ</translation>
    </message>
    <message>
        <source>Ask before a Z report</source>
        <translation>Հաստատել Z հաշվետվությունից առաջ</translation>
    </message>
    <message>
        <source>Wait for paper [s]</source>
        <translation>Թղթի սպասում [s]</translation>
    </message>
    <message>
        <source>Files Settings</source>
        <translation>Ֆայլերի կարգավորումներ</translation>
    </message>
    <message>
        <source>Command File Name / Folder with Command Files</source>
        <translation>Հրամանների ֆայլի անուն / Հրամանների ֆայլերի թղթապանակ</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ընտրել թղթապանակ</translation>
    </message>
    <message>
        <source>Choose File Name</source>
        <translation>Ընտրել ֆայլ</translation>
    </message>
    <message>
        <source>Command File Options</source>
        <translation>Հրամանների ֆայլ</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Թղթապանակ</translation>
    </message>
    <message>
        <source>Answer File Options</source>
        <translation>Պատասխանի ֆայլ</translation>
    </message>
    <message>
        <source>Answer Type</source>
        <translation>Պատասխանի տեսակ</translation>
    </message>
    <message>
        <source>Create answer file after command file is completed</source>
        <translation>Ստեղծել պատասխանի ֆայլը հրամանների ֆայլի ավարտից հետո</translation>
    </message>
    <message>
        <source>Answer File Name</source>
        <translation>Պատասխանի ֆայլի անուն</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Այլ կարգավորումներ</translation>
    </message>
    <message>
        <source>Wait for Application Call</source>
        <translation>Սպասել ծրագրի կանչին</translation>
    </message>
    <message>
        <source>Autostart with Windows</source>
        <translation>Ինքնագործարկում Windows-ի հետ</translation>
    </message>
    <message>
        <source>Process Paper Error by Tillor</source>
        <translation>Թղթի սխալը մշակում է Tillor-ը</translation>
    </message>
    <message>
        <source>Open Drawer automatically </source>
        <translation>Ավտոմատ բացել դրամարկղը </translation>
    </message>
    <message>
        <source>Com. Port is always open</source>
        <translation>COM պորտը միշտ բաց է</translation>
    </message>
    <message>
        <source>Scan Interval for Cmd File [ms]</source>
        <translation>Ֆայլի ստուգման միջակայք [մվ]</translation>
    </message>
    <message>
        <source>Delay before processing Cmd File [ms]</source>
        <translation>Հապաղում ֆայլի մշակումից առաջ [մվ]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Լեզու</translation>
    </message>
    <message>
        <source>Device According to Ordinance H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
and newer...</source>
        <translation>Սարք ըստ H-18 կարգի
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
և ավելի նորերը...</translation>
    </message>
    <message>
        <source>Start at log-on</source>
        <translation>Գործարկել մուտք գործելիս</translation>
    </message>
    <message>
        <source>Language (applied at once)</source>
        <translation>Լեզու (կիրառվում է անմիջապես)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Ջնջել ֆայլը</translation>
    </message>
    <message>
        <source>Move to directory</source>
        <translation>Տեղափոխել թղթապանակ</translation>
    </message>
    <message>
        <source>Fixed File Name</source>
        <translation>Հաստատուն ֆայլի անուն</translation>
    </message>
    <message>
        <source>Use Date &amp; Time as File Name</source>
        <translation>Ամսաթիվ &amp; ժամ որպես ֆայլի անուն</translation>
    </message>
    <message>
        <source>Extended File Name</source>
        <translation>Ընդլայնված ֆայլի անուն</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Դասական</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Սխալի կոդ</translation>
    </message>
    <message>
        <source>Status Bytes</source>
        <translation>Կարգավիճակի բայթեր</translation>
    </message>
    <message>
        <source>Answer File name</source>
        <translation>Պատասխանի ֆայլի անուն</translation>
    </message>
    <message>
        <source>Answer File directory</source>
        <translation>Պատասխանի ֆայլի թղթապանակ</translation>
    </message>
    <message>
        <source>HTTP interface: off (%1)</source>
        <translation>HTTP միջերես՝ անջատված (%1)</translation>
    </message>
    <message>
        <source>HTTP interface: off (no address to listen on is set)</source>
        <translation>HTTP միջերես՝ անջատված (լսելու հասցե նշված չէ)</translation>
    </message>
    <message>
        <source>HTTP interface: on at http://%1/v1</source>
        <translation>HTTP միջերես՝ միացված http://%1/v1 հասցեում</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source> Operation failed</source>
        <translation> Գործողությունը ձախողվեց</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Կապի սխալ</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Ընդհատվել է օգտվողի կողմից</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Վերլուծության սխալ</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Վերլուծության սխալ (CS)</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Մուտքի սխալ</translation>
    </message>
    <message>
        <source> Invalid mode</source>
        <translation> Անվավեր ռեժիմ</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Բաժին չկա</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> SHA1 սխալ</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Չի պատասխանում</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Ֆայլի I/O սխալ</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Ուղարկումների սահմանը</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Նախորդ գործողությունը դեռ ընթանում է</translation>
    </message>
    <message>
        <source> Virtual COM port removed</source>
        <translation> Վիրտուալ COM պորտը հեռացվել է</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Վերլուծության սխալ (պատասխանում այլ հրաման է)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Վերլուծության սխալ (պատասխանում այլ հաջորդականություն է)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Կարգավիճակի բայթերի վերլուծության սխալ</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Ծրագրի սխալ</translation>
    </message>
    <message>
        <source> Failed to open bon</source>
        <translation> Չհաջողվեց բացել կտրոնը</translation>
    </message>
    <message>
        <source> Invalid command</source>
        <translation> Անվավեր հրաման</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (3)</source>
        <translation>Չհաջողվեց բացել կապի սարքը՝ %1 - Սխալ %2։ (3)</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (1)</source>
        <translation>Չհաջողվեց բացել կապի սարքը՝ %1 - Սխալ %2։ (1)</translation>
    </message>
    <message>
        <source>Not functioning. Plug off and then plug in the USB cable in the USB connector of the device.</source>
        <translation>Չի աշխատում։ Անջատեք և նորից միացրեք USB մալուխը սարքի USB միակցիչին։</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Չհաջողվեց բացել կապի սարքը՝ %1 - Սխալ %2 (%3)։</translation>
    </message>
    <message>
        <source>Failed to configure communication device: %1.</source>
        <translation>Չհաջողվեց կարգավորել կապի սարքը՝ %1։</translation>
    </message>
    <message>
        <source>The previous operation is still running.</source>
        <translation>Նախորդ գործողությունը դեռ ընթանում է։</translation>
    </message>
    <message>
        <source> cannot tell whether it was registered: check the device&apos;s last receipt</source>
        <translation> հնարավոր չէ ասել՝ գրանցվե՞լ է. ստուգեք սարքի վերջին կտրոնը</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Փոքրացնել</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Վերականգնել</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ելք</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Device port open</source>
        <translation>Սարքի պորտը բաց է</translation>
    </message>
    <message>
        <source>Last error at %1: %2</source>
        <translation>Վերջին սխալը՝ %1: %2</translation>
    </message>
</context>
</TS>
