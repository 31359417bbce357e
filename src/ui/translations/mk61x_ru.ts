<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>core_texts</name>
    <message>
        <source>no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>не открывается для чтения</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>is larger than 16 MB</source>
        <translation>больше 16 МБ</translation>
    </message>
    <message>
        <source>the file would grow past the size allowed</source>
        <translation>файл стал бы больше допустимого размера</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет прав доступа</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>the disk failed to read or write</source>
        <translation>ошибка чтения или записи диска</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
</context>
<context>
    <name>editor_file</name>
    <message>
        <source>%1: %2.

Nothing was loaded; the editor is as it was.</source>
        <translation>%1: %2.

Ничего не загружено; редактор остался прежним.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n character(s) that Windows-1251 cannot hold were read as &quot;¤&quot;.</source>
        <translation>
            <numerusform>%1: %n символ, которого нет в кодировке Windows-1251, прочитан как «¤».</numerusform>
            <numerusform>%1: %n символа, которых нет в кодировке Windows-1251, прочитаны как «¤».</numerusform>
            <numerusform>%1: %n символов, которых нет в кодировке Windows-1251, прочитаны как «¤».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n character(s) that Windows-1251 cannot hold were saved as &quot;¤&quot;.</source>
        <translation>
            <numerusform>%1: %n символ, которого нет в кодировке Windows-1251, сохранён как «¤».</numerusform>
            <numerusform>%1: %n символа, которых нет в кодировке Windows-1251, сохранены как «¤».</numerusform>
            <numerusform>%1: %n символов, которых нет в кодировке Windows-1251, сохранены как «¤».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>file_write</name>
    <message>
        <source>%1: %2.

The text was not saved; the file is as it was.</source>
        <translation>%1: %2.

Текст не сохранён; файл остался прежним.</translation>
    </message>
    <message>
        <source>%1: %2.

The folder takes no new file, so the file was written in place. The writing failed, and the file&apos;s old content has been put back: the file is as it was. The text was not saved.</source>
        <translation>%1: %2.

В папке нельзя создать новый файл, поэтому файл записывался на месте. Запись не удалась, и прежнее содержимое файла возвращено: файл остался прежним. Текст не сохранён.</translation>
    </message>
    <message>
        <source>%1: %2.

The folder takes no new file, so the file was written in place. The writing failed, and putting the file&apos;s old content back failed too (%3). The file is damaged.

The text is still in the editor: save it under another name in a folder you can write to, such as %4.</source>
        <translation>%1: %2.

В папке нельзя создать новый файл, поэтому файл записывался на месте. Запись не удалась, и вернуть прежнее содержимое файла тоже не удалось (%3). Файл повреждён.

Текст по-прежнему в редакторе: сохраните его под другим именем в папку, доступную для записи, например %4.</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::MainWindow</name>
    <message>
        <source>Storing the program: line %1 of %2</source>
        <translation>Сохранение программы: строка %1 из %2</translation>
    </message>
</context>
</TS>
