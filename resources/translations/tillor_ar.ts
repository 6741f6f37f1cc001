<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy_AM">
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>Get Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation will lead to overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End command received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXUS Need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GTAPP Get Near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik Brio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online (Ordinance H-18)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command File Name / Folder with Command Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command File Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvik format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer File Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create answer file after command file is completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for Application Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autostart with Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Paper Error by Tillor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Drawer automatically </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com. Port is always open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Interval for Cmd File [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay before processing Cmd File [ms]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal Memory Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Z Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily X Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM report by date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM report by number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered or Derived Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derived Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillor is PAUSED while making changes to settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.1.27.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program will keep running in the system tray.
To terminate the program, choose Exit
in the context menu of the system tray entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device According to Ordinance H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
and newer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer File directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Date &amp; Time as File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is already running in the system tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t detect any system tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bosnia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bosnia Sarajevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Austria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>India</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethiopia CKET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device port open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last file %1: %2 lines, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillor is paused: command files wait until it runs again.
To resume, choose Restore in the context menu of the system tray entry
and press Start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not respond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown fiscal device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Info..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derived Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at log-on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language (applied at once)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenFiscDialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputThread</name>
    <message>
        <source>Error: NO PAPER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device registered a sale twice (its total %1, the sales sent %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). It was answered with a failure and not run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt voided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt not voided</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source> Operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Invalid mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Virtual COM port removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Application error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Failed to open bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Invalid command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not functioning. Plug off and then plug in the USB cable in the USB connector of the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to configure communication device: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous operation is still running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
