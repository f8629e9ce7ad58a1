<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<!-- Qt's own buttons and file dialog in the Portuguese of Portugal, over the
     Brazilian catalogue Debian ships (Guardar, not Salvar; ficheiro, not arquivo). -->
<context>
    <name>QPlatformTheme</name>
    <message><source>Save</source><translation>Guardar</translation></message>
    <message><source>Save All</source><translation>Guardar tudo</translation></message>
    <message><source>Discard</source><translation>Descartar</translation></message>
    <message><source>Restore Defaults</source><translation>Repor predefinições</translation></message>
    <message><source>Reset</source><translation>Repor</translation></message>
</context>
<context>
    <name>QFileDialog</name>
    <message><source>&amp;Save</source><translation>&amp;Guardar</translation></message>
    <message><source>Save As</source><translation>Guardar como</translation></message>
    <message><source>File</source><translation>Ficheiro</translation></message>
    <message><source>Files</source><translation>Ficheiros</translation></message>
    <message><source>File &amp;name:</source><translation>&amp;Nome do ficheiro:</translation></message>
    <message><source>Files of type:</source><translation>Ficheiros do tipo:</translation></message>
    <message><source>All Files (*)</source><translation>Todos os ficheiros (*)</translation></message>
    <message><source>All files (*)</source><translation>Todos os ficheiros (*)</translation></message>
    <message><source>%1 File</source><translation>Ficheiro %1</translation></message>
    <message><source>File Folder</source><translation>Pasta de ficheiros</translation></message>
    <message><source>&amp;Delete</source><translation>&amp;Apagar</translation></message>
    <message><source>Delete</source><translation>Apagar</translation></message>
    <message><source>Are you sure you want to delete &apos;%1&apos;?</source><translation>Tem a certeza de que quer apagar &apos;%1&apos;?</translation></message>
    <message><source>Show &amp;hidden files</source><translation>Mostrar ficheiros &amp;ocultos</translation></message>
    <message><source>Detail View</source><translation>Vista detalhada</translation></message>
    <message><source>List View</source><translation>Vista em lista</translation></message>
    <message><source>Change to detail view mode</source><translation>Mudar para a vista detalhada</translation></message>
    <message><source>Change to list view mode</source><translation>Mudar para a vista em lista</translation></message>
    <message><source>My Computer</source><translation>O meu computador</translation></message>
    <message><source>Recent Places</source><translation>Locais recentes</translation></message>
    <message><source>%1 already exists.
Do you want to replace it?</source><translation>%1 já existe.
Quer substituí-lo?</translation></message>
    <message><source>%1
Please verify the correct file name was given.</source><translation>%1
Confirme que o nome do ficheiro está certo.</translation></message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>Folder</source><translation>Pasta</translation></message>
    <message><source>Drive</source><translation>Unidade</translation></message>
    <message><source>File</source><translation>Ficheiro</translation></message>
    <message><source>%1 File</source><translation>Ficheiro %1</translation></message>
    <message><source>Shortcut</source><translation>Atalho</translation></message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message><source>Invalid filename</source><translation>Nome de ficheiro inválido</translation></message>
    <message><source>Date Modified</source><translation>Data de modificação</translation></message>
    <message><source>My Computer</source><translation>O meu computador</translation></message>
</context>
</TS>
