<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: MIT -->
<!-- Qt's own texts that Qt's Hebrew translation (qtbase_he) lacks and the
     window's dialogs show: the file dialog's type column and the print
     dialog's options and warnings. Loaded after qtbase_he. -->
<TS version="2.1" language="he_IL">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>קיצור דרך</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>עמודים</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>כתבו עמודים או טווחים מופרדים בפסיקים. טווח הוא שני מספרים ומקף ביניהם. למשל 3,5-7,9 מדפיס את העמודים 3, 5, 6, 7 ו־9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>הדפסה דו־צדדית</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>כריכה בצד הארוך</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>כריכה בצד הקצר</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>הגדרת עמודים שגויה</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 אינו כתוב בצורה הנכונה. הפרידו עמודים וטווחים בפסיק &apos;,&apos;, כתבו טווח עם מקף &apos;-&apos;, ודאגו שהטווחים לא יחפפו זה את זה.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>התנגשות בהגדרות ההדפסה הדו־צדדית</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>יש התנגשות בהגדרות ההדפסה הדו־צדדית. לתקן אותן?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>מתקדם</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>יש התנגשות בחלק מההגדרות. נא לתקן אותן.</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>התנגשות בהגדרות המתקדמות</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>יש התנגשות בחלק מההגדרות המתקדמות. לתקן אותן?</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>התנגשות בהגדרות העמוד</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>יש התנגשות בהגדרות העמוד. לתקן אותן?</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
</context>
</TS>
