<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk_MK">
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
        <source>Language (restart application to apply change)</source>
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
</TS>
