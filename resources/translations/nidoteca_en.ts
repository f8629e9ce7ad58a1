<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>AgendaCalendar</name>
    <message>
        <source>Não foi possível escrever o ficheiro &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>AgendaKinds</name>
    <message>
        <source>Verificar fertilidade</source>
        <translation>Check fertility</translation>
    </message>
    <message>
        <source>Eclosão prevista</source>
        <translation>Expected hatching</translation>
    </message>
    <message>
        <source>Anilhar</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Separar</source>
        <translation>Separate</translation>
    </message>
    <message>
        <source>Pesar</source>
        <translation>Weigh</translation>
    </message>
    <message>
        <source>Tratamento</source>
        <translation>Treatment</translation>
    </message>
</context>
<context>
    <name>AgendaTasks</name>
    <message>
        <source>Peso de 1 semana</source>
        <translation>Weight at 1 week</translation>
    </message>
    <message>
        <source>Peso de 2 semanas</source>
        <translation>Weight at 2 weeks</translation>
    </message>
    <message>
        <source>Peso de 3 semanas</source>
        <translation>Weight at 3 weeks</translation>
    </message>
    <message>
        <source>Peso de 1 mês</source>
        <translation>Weight at 1 month</translation>
    </message>
    <message>
        <source>Peso de 6 meses</source>
        <translation>Weight at 6 months</translation>
    </message>
    <message>
        <source>Peso de 1 ano</source>
        <translation>Weight at 1 year</translation>
    </message>
</context>
<context>
    <name>AgendaTasks::Collector</name>
    <message>
        <source>; adiada de %1</source>
        <translation>; postponed from %1</translation>
    </message>
</context>
<context>
    <name>AgendaTasks::Reader</name>
    <message>
        <source>verificação de fertilidade</source>
        <translation>fertility check</translation>
    </message>
    <message>
        <source>anilhagem</source>
        <translation>ringing</translation>
    </message>
    <message>
        <source>separação</source>
        <translation>separation</translation>
    </message>
    <message>
        <source>A espécie &quot;%1&quot; não tem os dias de %2 (tabela Espécies): as suas ninhadas não têm essas tarefas.</source>
        <translation>The species &quot;%1&quot; has no days for %2 (Species table): its clutches have no such tasks.</translation>
    </message>
    <message>
        <source>(sem espécie)</source>
        <translation>(no species)</translation>
    </message>
    <message>
        <source>%1; dose %2 de %3; %4</source>
        <translation>%1; dose %2 of %3; %4</translation>
    </message>
    <message>
        <source>%1, ovo %2</source>
        <translation>%1, egg %2</translation>
    </message>
    <message>
        <source>%1, gaiola %2</source>
        <translation>%1, cage %2</translation>
    </message>
    <message>
        <source>; cria %1</source>
        <translation>; chick %1</translation>
    </message>
</context>
<context>
    <name>AncestorTable</name>
    <message>
        <source>Só conhecida pelo registo de criações (não está no Plantel nem no Arquivo)</source>
        <translation>Known only from the breeding register (neither in the stock nor in the archive)</translation>
    </message>
    <message>
        <source>Antepassado comum</source>
        <translation>Common ancestor</translation>
    </message>
    <message>
        <source>Gerações (macho)</source>
        <translation>Generations (male)</translation>
    </message>
    <message>
        <source>Gerações (fêmea)</source>
        <translation>Generations (female)</translation>
    </message>
    <message>
        <source>Contribuição</source>
        <translation>Contribution</translation>
    </message>
</context>
<context>
    <name>AppPaths</name>
    <message>
        <source>Não foi possível criar a pasta dos dados &quot;%1&quot;: %2.</source>
        <translation>Could not create the data folder &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>portátil: a pasta do programa tem a base de dados %1</source>
        <translation>portable: the program&apos;s folder holds the database %1</translation>
    </message>
    <message>
        <source>portátil: a pasta do programa pode ser escrita e tem a pasta %1</source>
        <translation>portable: the program&apos;s folder is writable and holds the folder %1</translation>
    </message>
    <message>
        <source>instalado: a pasta do programa não tem %1 e %2</source>
        <translation>installed: the program&apos;s folder has neither %1 nor %2</translation>
    </message>
    <message>
        <source>não tem a pasta %1</source>
        <translation>has no folder %1</translation>
    </message>
    <message>
        <source>não pode ser escrita</source>
        <translation>cannot be written to</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta dos dados &quot;%1&quot;.</source>
        <translation>Could not create the data folder &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>A cópia &quot;%1&quot; não pode ser restaurada</source>
        <translation>The backup &quot;%1&quot; cannot be restored</translation>
    </message>
    <message>
        <source>%1: está danificada: %2</source>
        <translation>%1: it is damaged: %2</translation>
    </message>
    <message>
        <source> (e mais %1 problemas)</source>
        <translation> (and %1 more problems)</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; está aberta no Nidoteca: feche o programa antes de restaurar uma cópia.</source>
        <translation>The database &quot;%1&quot; is open in Nidoteca: close the program before restoring a backup.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; tem mais do que um nome (ligações físicas): não se sabe se o programa a tem aberta por outro nome. Reponha a cópia no ficheiro que o programa abre.</source>
        <translation>The database &quot;%1&quot; has more than one name (hard links): there is no telling whether the program has it open under another name. Restore the backup to the file the program opens.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; tem alterações por gravar no ficheiro &quot;%1-wal&quot; que nenhum programa tem aberto: abra-a no Nidoteca (que as grava) e feche-o antes de restaurar uma cópia.</source>
        <translation>The database &quot;%1&quot; has changes not yet written in the file &quot;%1-wal&quot; that no program has open: open it in Nidoteca (which writes them) and close it before restoring a backup.</translation>
    </message>
    <message>
        <source>A cópia &quot;%1&quot; é a própria base de dados.</source>
        <translation>The backup &quot;%1&quot; is the database itself.</translation>
    </message>
    <message>
        <source>Não foi possível restaurar a cópia em &quot;%1&quot;</source>
        <translation>Could not restore the backup to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: o ficheiro &quot;%2&quot; não pôde ser guardado em &quot;%3&quot;.</source>
        <translation>%1: the file &quot;%2&quot; could not be set aside as &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Não foi possível criar a pasta das cópias &quot;%1&quot;.</source>
        <translation>Could not create the backups folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível copiar a base de dados &quot;%1&quot;</source>
        <translation>Could not copy the database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: a base de dados está vazia: não tem nenhuma tabela</source>
        <translation>%1: the database is empty: it has no tables</translation>
    </message>
    <message>
        <source>A cópia não pode ser escrita em &quot;%1&quot;: é um ficheiro da própria base de dados.</source>
        <translation>The backup cannot be written to &quot;%1&quot;: it is a file of the database itself.</translation>
    </message>
</context>
<context>
    <name>BirdCopier</name>
    <message>
        <source>no arquivo</source>
        <translation>in the archive</translation>
    </message>
    <message>
        <source>no plantel</source>
        <translation>in the stock</translation>
    </message>
    <message>
        <source>Uma das aves seleccionadas não tem identificação e não pode ser copiada.</source>
        <translation>One of the selected birds has no identification and cannot be copied.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; não pode ser movida: já existe uma ave com a identificação &quot;%1&quot; %2.</source>
        <translation>The bird &quot;%1&quot; cannot be moved: there is already a bird with the identification &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; não foi copiada (%2 registos encontrados).</source>
        <translation>The bird &quot;%1&quot; was not copied (%2 records found).</translation>
    </message>
</context>
<context>
    <name>BirdGenes</name>
    <message>
        <source>A ave &quot;%1&quot; não está %2: os genes não foram gravados.</source>
        <translation>The bird &quot;%1&quot; is not %2: the genes were not saved.</translation>
    </message>
    <message>
        <source>no arquivo</source>
        <translation>in the archive</translation>
    </message>
    <message>
        <source>no plantel</source>
        <translation>in the stock</translation>
    </message>
</context>
<context>
    <name>BirdGenesPanel</name>
    <message>
        <source>Carregar genes conhecidos</source>
        <translation>Load known genes</translation>
    </message>
    <message>
        <source>Tabela de genes…</source>
        <translation>Gene table…</translation>
    </message>
    <message>
        <source>Abre a tabela dos genes autossomais na espécie desta ave</source>
        <translation>Opens the table of autosomal genes for this bird&apos;s species</translation>
    </message>
    <message>
        <source>Genes de %1 gravados</source>
        <translation>Genes of %1 saved</translation>
    </message>
    <message>
        <source>Acrescenta às tabelas de genética as mutações conhecidas de %1</source>
        <translation>Adds the known mutations of %1 to the genetics tables</translation>
    </message>
    <message>
        <source>Não há mutações conhecidas de %1: acrescente os seus genes na tabela.</source>
        <translation>There are no known mutations of %1: add its genes in the table.</translation>
    </message>
    <message>
        <source>Genes conhecidos de %1 carregados: %2 autossomais, %3 ligados ao sexo</source>
        <translation>Known genes of %1 loaded: %2 autosomal, %3 sex-linked</translation>
    </message>
    <message>
        <source>Genética</source>
        <translation>Genetics</translation>
    </message>
    <message>
        <source>Gravar genes</source>
        <translation>Save genes</translation>
    </message>
    <message>
        <source>Grava os genes da ave</source>
        <translation>Saves the bird&apos;s genes</translation>
    </message>
    <message>
        <source>A ave não tem o sexo definido (macho ou fêmea): os genes dependem dele.</source>
        <translation>The bird&apos;s sex is not set (male or female): the genes depend on it.</translation>
    </message>
    <message>
        <source>Genes gravados que não servem à espécie ou ao sexo e que ficam como estão: %1.</source>
        <translation>Saved genes that do not fit the species or the sex and are left as they are: %1.</translation>
    </message>
</context>
<context>
    <name>BirdImport</name>
    <message>
        <source>%1 desconhecido: &quot;%2&quot;</source>
        <translation>Unknown %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1 tem %2 caracteres e o campo só aceita %3</source>
        <translation>%1 has %2 characters and the field takes only %3</translation>
    </message>
    <message>
        <source>A coluna &quot;%1&quot; não pode preencher o campo &quot;%2&quot;.</source>
        <translation>The column &quot;%1&quot; cannot fill the field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>As colunas &quot;%1&quot; e &quot;%2&quot; preenchem ambas o campo &quot;%3&quot;.</source>
        <translation>The columns &quot;%1&quot; and &quot;%2&quot; both fill the field &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Nenhuma coluna tem a identificação das aves (campo &quot;Identificação&quot;).</source>
        <translation>No column holds the birds&apos; identification (field &quot;Identificação&quot;).</translation>
    </message>
    <message>
        <source>falta a identificação</source>
        <translation>identification missing</translation>
    </message>
    <message>
        <source>já existe uma ave com esta identificação no Plantel</source>
        <translation>there is already a bird with this identification in the stock</translation>
    </message>
    <message>
        <source>já existe uma ave com esta identificação no Arquivo</source>
        <translation>there is already a bird with this identification in the archive</translation>
    </message>
    <message>
        <source>falta a espécie</source>
        <translation>species missing</translation>
    </message>
    <message>
        <source>espécie desconhecida: &quot;%1&quot;</source>
        <translation>unknown species: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>falta a raça</source>
        <translation>breed missing</translation>
    </message>
    <message>
        <source>raça desconhecida na espécie %1: &quot;%2&quot;</source>
        <translation>unknown breed in the species %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a identificação tem %1 caracteres e o campo só aceita %2</source>
        <translation>the identification has %1 characters and the field takes only %2</translation>
    </message>
    <message>
        <source>há linhas recusadas: nada foi importado</source>
        <translation>some rows were refused: nothing was imported</translation>
    </message>
    <message>
        <source>data inválida em %1: &quot;%2&quot; (escreva aaaa/mm/dd, dd/mm/aaaa ou aaaa-mm-dd)</source>
        <translation>invalid date in %1: &quot;%2&quot; (write yyyy/mm/dd, dd/mm/yyyy or yyyy-mm-dd)</translation>
    </message>
</context>
<context>
    <name>BirdListScreen</name>
    <message>
        <source>Cartões de gaiola…</source>
        <translation>Cage cards…</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cartões de gaiola das aves escolhidas</source>
        <translation>Cage cards of the chosen birds</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <source>Tem que seleccionar a espécie do pássaro</source>
        <translation>You must select the bird&apos;s species</translation>
    </message>
    <message>
        <source>Tem que seleccionar a raça do pássaro</source>
        <translation>You must select the bird&apos;s breed</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Primeiro tem que gravar o registo!</source>
        <translation>You must save the record first!</translation>
    </message>
    <message>
        <source>Escolha na lista as aves dos cartões.</source>
        <translation>Choose the birds for the cards in the list.</translation>
    </message>
</context>
<context>
    <name>BirdPhoto</name>
    <message>
        <source>Apagar Imagem</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>Carregar Imagem</source>
        <translation>Load Picture</translation>
    </message>
</context>
<context>
    <name>BirdSheet</name>
    <message>
        <source>1ª Semana</source>
        <translation>1st Week</translation>
    </message>
    <message>
        <source>2ª Semana</source>
        <translation>2nd Week</translation>
    </message>
    <message>
        <source>3ª Semana</source>
        <translation>3rd Week</translation>
    </message>
    <message>
        <source>1º Mês</source>
        <translation>1st Month</translation>
    </message>
    <message>
        <source>6º Mês</source>
        <translation>6th Month</translation>
    </message>
    <message>
        <source>1º Ano</source>
        <translation>1st Year</translation>
    </message>
    <message>
        <source>A nota de saúde</source>
        <translation>The health note</translation>
    </message>
    <message>
        <source>A ave %1 não está no plantel.</source>
        <translation>The bird %1 is not in the stock.</translation>
    </message>
    <message>
        <source>A ave %1 foi alterada depois de a página ter sido aberta; nada foi gravado. Veja o que tem agora e volte a fazer a alteração.</source>
        <translation>The bird %1 was changed after the page was opened; nothing was saved. Look at what it has now and make the change again.</translation>
    </message>
    <message>
        <source>anilha %1</source>
        <translation>ring %1</translation>
    </message>
    <message>
        <source>gaiola %1</source>
        <translation>cage %1</translation>
    </message>
</context>
<context>
    <name>Breeder</name>
    <message>
        <source>Tel. </source>
        <translation>Tel. </translation>
    </message>
    <message>
        <source>Telem. </source>
        <translation>Mobile </translation>
    </message>
</context>
<context>
    <name>BreedingList</name>
    <message>
        <source>Novo Registo</source>
        <translation>New Record</translation>
    </message>
</context>
<context>
    <name>BreedingStatistics</name>
    <message>
        <source>Infertilidade </source>
        <translation>Infertility </translation>
    </message>
    <message>
        <source>Natalidade </source>
        <translation>Hatching </translation>
    </message>
    <message>
        <source>Crescimento </source>
        <translation>Growth </translation>
    </message>
    <message>
        <source>Negligência </source>
        <translation>Neglect </translation>
    </message>
    <message>
        <source>Sucesso </source>
        <translation>Success </translation>
    </message>
    <message>
        <source>Fertilidade </source>
        <translation>Fertility </translation>
    </message>
    <message>
        <source>Adultos</source>
        <translation>Adults</translation>
    </message>
    <message>
        <source>Nascimentos</source>
        <translation>Hatchings</translation>
    </message>
    <message>
        <source>Ovos Férteis</source>
        <translation>Fertile Eggs</translation>
    </message>
    <message>
        <source>Ovos Postos</source>
        <translation>Eggs Laid</translation>
    </message>
    <message>
        <source>Fertilidade</source>
        <translation>Fertility</translation>
    </message>
</context>
<context>
    <name>Builder</name>
    <message>
        <source>A identificação %1 está em ovos de mais do que uma ninhada (%2): os pais desta ave são dados como desconhecidos.</source>
        <translation>The identification %1 is in eggs of more than one clutch (%2): this bird&apos;s parents are taken as unknown.</translation>
    </message>
    <message>
        <source>A ave %1 está registada como antepassada de si própria: essa ligação é dada como desconhecida.</source>
        <translation>The bird %1 is recorded as its own ancestor: that link is taken as unknown.</translation>
    </message>
    <message>
        <source>Ciclo na genealogia: as aves %1 estão registadas como antepassadas umas das outras; as ligações entre elas são dadas como desconhecidas.</source>
        <translation>Loop in the pedigree: the birds %1 are recorded as ancestors of one another; the links between them are taken as unknown.</translation>
    </message>
</context>
<context>
    <name>CalendarChart</name>
    <message>
        <source>Fertilidade (%)</source>
        <translation>Fertility (%)</translation>
    </message>
    <message>
        <source> em </source>
        <translation> in </translation>
    </message>
    <message>
        <source>CALENDÁRIO</source>
        <translation>CALENDAR</translation>
    </message>
    <message>
        <source>MESES</source>
        <translation>MONTHS</translation>
    </message>
    <message>
        <source>OVOS</source>
        <translation>EGGS</translation>
    </message>
</context>
<context>
    <name>CardLayout</name>
    <message>
        <source>(o cartão tem %1 x %2 mm)</source>
        <translation>(the card is %1 x %2 mm)</translation>
    </message>
    <message>
        <source>linha %1: %2 não cabe no cartão %3</source>
        <translation>line %1: %2 does not fit on the card %3</translation>
    </message>
    <message>
        <source>a caixa</source>
        <translation>the box</translation>
    </message>
    <message>
        <source>a linha</source>
        <translation>the rule</translation>
    </message>
    <message>
        <source>o código QR</source>
        <translation>the QR code</translation>
    </message>
</context>
<context>
    <name>CellFormat</name>
    <message>
        <source>O valor &quot;%1&quot; não serve para o campo &quot;%2&quot;: </source>
        <translation>The value &quot;%1&quot; does not fit the field &quot;%2&quot;: </translation>
    </message>
    <message>
        <source>tem de ser um número inteiro.</source>
        <translation>it must be a whole number.</translation>
    </message>
    <message>
        <source>tem de ser um número (com ponto decimal, por exemplo 12.5).</source>
        <translation>it must be a number (with a decimal point, for example 12.5).</translation>
    </message>
    <message>
        <source>tem de ser um valor em euros (por exemplo 12.50).</source>
        <translation>it must be an amount in euros (for example 12.50).</translation>
    </message>
    <message>
        <source>tem de ser Sim ou Não.</source>
        <translation>it must be Yes or No.</translation>
    </message>
    <message>
        <source>não é um valor válido.</source>
        <translation>it is not a valid value.</translation>
    </message>
    <message>
        <source>O texto tem %1 caracteres e o campo &quot;%2&quot; só aceita %3.</source>
        <translation>The text has %1 characters and the field &quot;%2&quot; takes only %3.</translation>
    </message>
    <message>
        <source>não é uma data. Escreva a data na forma aaaa/mm/dd (por exemplo 2024/03/15).</source>
        <translation>it is not a date. Write the date as yyyy/mm/dd (for example 2024/03/15).</translation>
    </message>
</context>
<context>
    <name>ChickCopier</name>
    <message>
        <source>Copiar Registo</source>
        <translation>Copy Record</translation>
    </message>
    <message>
        <source>Copiar Registo para Plantel ?</source>
        <translation>Copy the record to the stock?</translation>
    </message>
</context>
<context>
    <name>ChickCopy</name>
    <message>
        <source>A linha do ovo %1 da ninhada %2 não existe ou não tem Identificação.</source>
        <translation>The row of egg %1 of clutch %2 does not exist or has no Identification.</translation>
    </message>
    <message>
        <source>A linha do ovo %1 da ninhada %2 não existe.</source>
        <translation>The row of egg %1 of clutch %2 does not exist.</translation>
    </message>
</context>
<context>
    <name>ClutchCommands</name>
    <message>
        <source>Tem que seleccionar a gaiola de criação.</source>
        <translation>You must select the breeding cage.</translation>
    </message>
    <message>
        <source>Não pode inserir registos num ano anterior!</source>
        <translation>You cannot add records to an earlier year!</translation>
    </message>
    <message>
        <source>Têm que definir um prefixo para esta espécie</source>
        <translation>You must set a prefix for this species</translation>
    </message>
    <message>
        <source>A espécie %1 já tem %2 ninhadas em %3: não pode criar mais este ano.</source>
        <translation>The species %1 already has %2 clutches in %3: no more can be made this year.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja apagar a ninhada </source>
        <translation>Are you sure you want to delete the clutch </translation>
    </message>
    <message>
        <source>Apagar ninhada!</source>
        <translation>Delete clutch!</translation>
    </message>
</context>
<context>
    <name>ClutchHeader</name>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Gaiola:</source>
        <translation>Cage:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Criações</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>As ninhadas não puderam ser lidas.</source>
        <translation>The clutches could not be read.</translation>
    </message>
</context>
<context>
    <name>ClutchRemoval</name>
    <message>
        <source>O ovo Nrº. %1 da ninhada %2 tem a ave %3 no Plantel ou no Arquivo: não pode ser apagado.</source>
        <translation>Egg No. %1 of clutch %2 has the bird %3 in the stock or in the archive: it cannot be deleted.</translation>
    </message>
    <message>
        <source>A ninhada %1 tem aves no Plantel ou no Arquivo: %2</source>
        <translation>The clutch %1 has birds in the stock or in the archive: %2</translation>
    </message>
    <message>
        <source>A ninhada %1 já não existe.</source>
        <translation>The clutch %1 no longer exists.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>falta o idioma depois de --lang (aceites: %1)</source>
        <translation>the language is missing after --lang (accepted: %1)</translation>
    </message>
    <message>
        <source>idioma desconhecido: &quot;%1&quot; (aceites: %2)</source>
        <translation>unknown language: &quot;%1&quot; (accepted: %2)</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>só se abre uma base de dados de cada vez (&quot;%1&quot; e &quot;%2&quot;)</source>
        <translation>only one database opens at a time (&quot;%1&quot; and &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>o nome da base de dados está vazio</source>
        <translation>the database name is empty</translation>
    </message>
    <message>
        <source>Uso: nidoteca [--lang pt|en|es] [FICHEIRO.db]
Nidoteca: os registos de um aviário (plantel e arquivo, registo de criações,
genealogia, estatísticas, listagens e tabelas).

  FICHEIRO.db     abre esta base de dados em vez da habitual
  --lang IDIOMA   o idioma desta vez: pt (português), en (inglês), es (espanhol)
  -h, --help      mostra esta ajuda
  -v, --version   mostra a versão

As pastas em uso (base de dados, imagens, cópias, listagens) e porquê:
  nidoteca-admin where
</source>
        <translation>Usage: nidoteca [--lang pt|en|es] [FILE.db]
Nidoteca: the records of an aviary (stock and archive, breeding register,
pedigrees, statistics, printed lists and tables).

  FILE.db         opens this database instead of the usual one
  --lang LANGUAGE the language for this run: pt (Portuguese), en (English), es (Spanish)
  -h, --help      shows this help
  -v, --version   shows the version

The folders in use (database, pictures, backups, printed lists) and why:
  nidoteca-admin where
</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: </source>
        <translation>Could not open the database &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>unable to open database file (o nome do ficheiro não é texto UTF-8 válido)</source>
        <translation>unable to open database file (the file name is not valid UTF-8 text)</translation>
    </message>
    <message>
        <source>unable to open database file (é uma pasta, não um ficheiro)</source>
        <translation>unable to open database file (it is a folder, not a file)</translation>
    </message>
    <message>
        <source>unable to open database file (o ficheiro não existe)</source>
        <translation>unable to open database file (the file does not exist)</translation>
    </message>
    <message>
        <source>attempt to write a readonly database (o ficheiro é só de leitura)</source>
        <translation>attempt to write a readonly database (the file is read-only)</translation>
    </message>
    <message>
        <source>attempt to write a readonly database (o ficheiro é só de leitura e tem alterações por gravar no ficheiro -wal)</source>
        <translation>attempt to write a readonly database (the file is read-only and has changes not yet written in the -wal file)</translation>
    </message>
    <message>
        <source>journal_mode WAL recusado (%1)</source>
        <translation>journal_mode WAL refused (%1)</translation>
    </message>
    <message>
        <source>query_only recusado</source>
        <translation>query_only refused</translation>
    </message>
</context>
<context>
    <name>CoupleBar</name>
    <message>
        <source>Descendência prevista</source>
        <translation>Expected offspring</translation>
    </message>
    <message>
        <source>A calculadora genética com este casal</source>
        <translation>The genetics calculator with this pair</translation>
    </message>
    <message>
        <source>Cartão de gaiola</source>
        <translation>Cage card</translation>
    </message>
    <message>
        <source>Imprimir o cartão de gaiola desta ninhada</source>
        <translation>Print this clutch&apos;s cage card</translation>
    </message>
    <message>
        <source>Coeficiente de consanguinidade das crias deste casal, por todas as gerações</source>
        <translation>Inbreeding coefficient of this pair&apos;s young, over all generations</translation>
    </message>
</context>
<context>
    <name>CoupleTable</name>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Raça do macho</source>
        <translation>Male&apos;s breed</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Raça da fêmea</source>
        <translation>Female&apos;s breed</translation>
    </message>
    <message>
        <source>F das crias</source>
        <translation>F of the young</translation>
    </message>
    <message>
        <source>Ovos do macho</source>
        <translation>Male&apos;s eggs</translation>
    </message>
    <message>
        <source>Eclosão do macho</source>
        <translation>Male&apos;s hatching</translation>
    </message>
    <message>
        <source>Criação do macho</source>
        <translation>Male&apos;s rearing</translation>
    </message>
    <message>
        <source>Ovos da fêmea</source>
        <translation>Female&apos;s eggs</translation>
    </message>
    <message>
        <source>Eclosão da fêmea</source>
        <translation>Female&apos;s hatching</translation>
    </message>
    <message>
        <source>Criação da fêmea</source>
        <translation>Female&apos;s rearing</translation>
    </message>
</context>
<context>
    <name>CrossCalculator</name>
    <message>
        <source>A descendência deste casal tem mais de %1 classes de crias (%2 genes autossómicos com mais de um resultado e %3 genes ligados ao sexo em jogo): são demais para calcular. Reduza os genes em jogo, por exemplo deixando em N os que não interessam a este casal.</source>
        <translation>This pair&apos;s offspring has more than %1 classes of young (%2 autosomal genes with more than one outcome and %3 sex-linked genes in play): too many to work out. Reduce the genes in play, for example leaving at N those that do not matter for this pair.</translation>
    </message>
    <message>
        <source>Há genes ligados ao sexo demais em jogo (%1; no máximo %2).</source>
        <translation>Too many sex-linked genes in play (%1; at most %2).</translation>
    </message>
    <message>
        <source>O macho é portador de genes ligados ao sexo demais (%1; no máximo %2).</source>
        <translation>The male carries too many sex-linked genes (%1; at most %2).</translation>
    </message>
    <message>
        <source>Um cruzamento precisa de um macho e de uma fêmea.</source>
        <translation>A cross needs a male and a female.</translation>
    </message>
    <message>
        <source>A descendência deste casal tem fracções grandes demais para serem calculadas exactamente: reduza o número de genes ligados ao sexo em jogo.</source>
        <translation>This pair&apos;s offspring has fractions too large to be worked out exactly: reduce the number of sex-linked genes in play.</translation>
    </message>
</context>
<context>
    <name>CrossPhenotype</name>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source> (SF ou DF, iguais à vista)</source>
        <translation> (SF or DF, alike to the eye)</translation>
    </message>
    <message>
        <source> portador de </source>
        <translation> split for </translation>
    </message>
    <message>
        <source> portadora de </source>
        <translation> split for </translation>
    </message>
</context>
<context>
    <name>CrossResultModel</name>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Probabilidade</source>
        <translation>Probability</translation>
    </message>
    <message>
        <source>Percentagem</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Genótipo</source>
        <translation>Genotype</translation>
    </message>
    <message>
        <source>Fenótipo</source>
        <translation>Phenotype</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>não foi possível escrever o ficheiro: %1</source>
        <translation>could not write the file: %1</translation>
    </message>
</context>
<context>
    <name>DataSources</name>
    <message>
        <source>A origem de dados &quot;%1&quot; não está registada.</source>
        <translation>The data source &quot;%1&quot; is not registered.</translation>
    </message>
    <message>
        <source>A origem de dados &quot;%1&quot; usa um controlador desconhecido (%2).</source>
        <translation>The data source &quot;%1&quot; uses an unknown driver (%2).</translation>
    </message>
</context>
<context>
    <name>DatabaseFiles</name>
    <message>
        <source>&quot;%1&quot; é uma ligação que não leva a lado nenhum</source>
        <translation>&quot;%1&quot; is a link that leads nowhere</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é um ficheiro, não uma pasta</source>
        <translation>&quot;%1&quot; is a file, not a folder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; está num disco só de leitura</source>
        <translation>&quot;%1&quot; is on a read-only disk</translation>
    </message>
    <message>
        <source>sem permissão para escrever na pasta &quot;%1&quot;</source>
        <translation>no permission to write in the folder &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DatabaseImport</name>
    <message>
        <source>Importar base de dados</source>
        <translation>Import database</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; vai ser copiada para &quot;%2&quot;, no lugar da base de dados atual, que fica guardada na pasta das cópias. O ficheiro escolhido fica como está.

Todas as janelas abertas são fechadas. Continuar?</source>
        <translation>The database &quot;%1&quot; will be copied to &quot;%2&quot;, in place of the current database, which is kept in the backups folder. The chosen file stays as it is.

Every open window is closed. Continue?</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; foi importada.</source>
        <translation>The database &quot;%1&quot; was imported.</translation>
    </message>
    <message>
        <source>
A base de dados anterior ficou guardada em &quot;%1&quot;.</source>
        <translation>
The previous database was kept in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bases de dados do Nidoteca (*.db);;Todos os ficheiros (*)</source>
        <translation>Nidoteca databases (*.db);;All files (*)</translation>
    </message>
</context>
<context>
    <name>DateBox</name>
    <message>
        <source>Sem data quando desmarcado</source>
        <translation>No date when unticked</translation>
    </message>
    <message>
        <source>aaaa/mm/dd</source>
        <translation>yyyy/mm/dd</translation>
    </message>
</context>
<context>
    <name>DateDropBox</name>
    <message>
        <source>aaaa/mm/dd</source>
        <translation>yyyy/mm/dd</translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <source>é uma pasta, não um ficheiro</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>o ficheiro não existe e não pode ser criado: %1</source>
        <translation>the file does not exist and cannot be created: %1</translation>
    </message>
    <message>
        <source>Base de dados só para leitura: %1; nada do que mudar é gravado (%2)</source>
        <translation>Read-only database: %1; nothing you change is saved (%2)</translation>
    </message>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: o ficheiro não tem nenhuma tabela (está vazio ou por acabar)</source>
        <translation>Could not open the database &quot;%1&quot;: the file has no tables (it is empty or unfinished)</translation>
    </message>
    <message>
        <source>A base de dados não está aberta.</source>
        <translation>The database is not open.</translation>
    </message>
    <message>
        <source>o ficheiro não existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>sem permissão para ler o ficheiro</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>sem permissão para escrever na pasta do ficheiro</source>
        <translation>no permission to write in the file&apos;s folder</translation>
    </message>
    <message>
        <source>palavra-passe errada ou o ficheiro não é uma base de dados</source>
        <translation>wrong password, or the file is not a database</translation>
    </message>
    <message>
        <source>sem permissão para escrever no ficheiro</source>
        <translation>no permission to write to the file</translation>
    </message>
    <message>
        <source>o ficheiro está em uso por outro programa</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <source>o ficheiro está vazio</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>o disco está cheio</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>Base de dados não aberta: %1 (%2)</source>
        <translation>Database not open: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DbError</name>
    <message>
        <source> (o disco está cheio)</source>
        <translation> (the disk is full)</translation>
    </message>
</context>
<context>
    <name>EggLineEdits</name>
    <message>
        <source>A ninhada %1 não existe.</source>
        <translation>The clutch %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 tem mais de %2 caracteres.</source>
        <translation>%1 has more than %2 characters.</translation>
    </message>
    <message>
        <source>%1 tem um carácter invisível ou de controlo.</source>
        <translation>%1 has an invisible or control character.</translation>
    </message>
    <message>
        <source>A anilha</source>
        <translation>The ring</translation>
    </message>
    <message>
        <source>A identificação</source>
        <translation>The identification</translation>
    </message>
    <message>
        <source>O ovo %1 da ninhada %2 não existe.</source>
        <translation>Egg %1 of clutch %2 does not exist.</translation>
    </message>
    <message>
        <source>O ovo %1 da ninhada %2 foi alterado depois de a página ter sido aberta; nada foi gravado. Veja o que tem agora e volte a fazer a alteração.</source>
        <translation>Egg %1 of clutch %2 was changed after the page was opened; nothing was saved. Look at what it has now and make the change again.</translation>
    </message>
    <message>
        <source>O estado do ovo não existe na tabela de estados.</source>
        <translation>The egg status does not exist in the status table.</translation>
    </message>
</context>
<context>
    <name>EggLines</name>
    <message>
        <source>Apagar!</source>
        <translation>Delete!</translation>
    </message>
    <message>
        <source>Tem que eliminar os últimos ovos!</source>
        <translation>You must delete the last eggs first!</translation>
    </message>
    <message>
        <source>Tem a certeza que deseja apagar o Ovo Nrº. </source>
        <translation>Are you sure you want to delete Egg No. </translation>
    </message>
    <message>
        <source>O ovo %1 da ninhada %2 foi alterado no telemóvel depois de ter sido lido aqui; nada foi gravado. A grelha mostra agora o que o ovo tem: volte a fazer a alteração.</source>
        <translation>Egg %1 of clutch %2 was changed on the phone after it was read here; nothing was saved. The grid now shows what the egg has: make the change again.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>a pasta &quot;%1&quot; não existe</source>
        <translation>the folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>o ficheiro &quot;%1&quot; não existe</source>
        <translation>the file &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>não foi possível ler o ficheiro &quot;%1&quot;: %2</source>
        <translation>could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não é um ficheiro</source>
        <translation>is not a file</translation>
    </message>
    <message>
        <source>não foi possível ler os dados do criador: %1</source>
        <translation>could not read the breeder&apos;s details: %1</translation>
    </message>
    <message>
        <source>%1 cartões por folha não é uma das escolhas (1, 4, 6 ou 8)</source>
        <translation>%1 cards per sheet is not one of the choices (1, 4, 6 or 8)</translation>
    </message>
</context>
<context>
    <name>FieldCaptions</name>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Anilha</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Data de Nascimento</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>Data da Morte</source>
        <translation>Date of Death</translation>
    </message>
    <message>
        <source>Entrada: Data</source>
        <translation>In: Date</translation>
    </message>
    <message>
        <source>Entrada: Método de Aquisição</source>
        <translation>In: Acquisition Method</translation>
    </message>
    <message>
        <source>Entrada: Preço</source>
        <translation>In: Price</translation>
    </message>
    <message>
        <source>Entrada: Fornecedor (código do contacto)</source>
        <translation>In: Supplier (contact code)</translation>
    </message>
    <message>
        <source>Saída: Data</source>
        <translation>Out: Date</translation>
    </message>
    <message>
        <source>Saída: Tipo de Saída</source>
        <translation>Out: Kind of Exit</translation>
    </message>
    <message>
        <source>Saída: Preço</source>
        <translation>Out: Price</translation>
    </message>
    <message>
        <source>Saída: Cliente (código do contacto)</source>
        <translation>Out: Customer (contact code)</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Rearing</translation>
    </message>
    <message>
        <source>Gaiola</source>
        <translation>Cage</translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Valor Estimado</source>
        <translation>Estimated Value</translation>
    </message>
    <message>
        <source>CITES</source>
        <translation>CITES</translation>
    </message>
    <message>
        <source>Peso: 1ª Semana</source>
        <translation>Weight: 1st Week</translation>
    </message>
    <message>
        <source>Peso: 2ª Semana</source>
        <translation>Weight: 2nd Week</translation>
    </message>
    <message>
        <source>Peso: 3ª Semana</source>
        <translation>Weight: 3rd Week</translation>
    </message>
    <message>
        <source>Peso: 1º Mês</source>
        <translation>Weight: 1st Month</translation>
    </message>
    <message>
        <source>Peso: 6º Mês</source>
        <translation>Weight: 6th Month</translation>
    </message>
    <message>
        <source>Peso: 1º Ano</source>
        <translation>Weight: 1st Year</translation>
    </message>
    <message>
        <source>Saúde: Problemas no Nascimento</source>
        <translation>Health: Problems at Birth</translation>
    </message>
    <message>
        <source>Saúde: Problemas de Crescimento</source>
        <translation>Health: Growth Problems</translation>
    </message>
    <message>
        <source>Saúde: Criação</source>
        <translation>Health: Rearing</translation>
    </message>
    <message>
        <source>Saúde: Tratamentos</source>
        <translation>Health: Treatments</translation>
    </message>
    <message>
        <source>Saúde: Causa de Morte</source>
        <translation>Health: Cause of Death</translation>
    </message>
    <message>
        <source>Saúde: Comentários</source>
        <translation>Health: Comments</translation>
    </message>
</context>
<context>
    <name>FieldFormat</name>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>FiguresTable</name>
    <message>
        <source>Var. fertilidade</source>
        <translation>Fertility change</translation>
    </message>
    <message>
        <source>Var. eclosão</source>
        <translation>Hatching change</translation>
    </message>
    <message>
        <source>Var. criação</source>
        <translation>Rearing change</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>(o corpo da página tem %1 x %2 mm)</source>
        <translation>(the page body is %1 x %2 mm)</translation>
    </message>
    <message>
        <source>linha %1: a caixa não cabe na página %2</source>
        <translation>line %1: the box does not fit on the page %2</translation>
    </message>
    <message>
        <source>linha %1: a linha não cabe na página %2</source>
        <translation>line %1: the rule does not fit on the page %2</translation>
    </message>
    <message>
        <source>linha %1: o código QR não cabe na página %2</source>
        <translation>line %1: the QR code does not fit on the page %2</translation>
    </message>
</context>
<context>
    <name>GeneticsEditor</name>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Carregar genes conhecidos</source>
        <translation>Load known genes</translation>
    </message>
    <message>
        <source>Acrescenta as mutações conhecidas da espécie que faltam na tabela; os genes que já lá estão não mudam</source>
        <translation>Adds the species&apos; known mutations that are missing from the table; the genes already there do not change</translation>
    </message>
    <message>
        <source>Genes ligados entre si: recombinação em % (0 a 50)</source>
        <translation>Genes linked to each other: recombination in % (0 to 50)</translation>
    </message>
    <message>
        <source>Escolha primeiro a espécie.</source>
        <translation>Choose the species first.</translation>
    </message>
    <message>
        <source>Genes acrescentados: %1. Genes que já existiam: %2.</source>
        <translation>Genes added: %1. Genes already there: %2.</translation>
    </message>
    <message>
        <source> Pares de genes ligados acrescentados: %1.</source>
        <translation> Pairs of linked genes added: %1.</translation>
    </message>
</context>
<context>
    <name>Genotype</name>
    <message>
        <source>recessivo</source>
        <translation>recessive</translation>
    </message>
    <message>
        <source>semidominante</source>
        <translation>semi-dominant</translation>
    </message>
    <message>
        <source>dominante</source>
        <translation>dominant</translation>
    </message>
    <message>
        <source>ligado ao sexo</source>
        <translation>sex-linked</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Os genes da ave não correspondem aos da espécie %1.</source>
        <translation>The bird&apos;s genes do not match those of the species %1.</translation>
    </message>
    <message>
        <source>Uma fêmea não pode ser portadora do gene ligado ao sexo %1 (%2): tem um só cromossoma Z, e o gene vê-se (V) ou não está lá (N).</source>
        <translation>A female cannot be split for the sex-linked gene %1 (%2): she has a single Z chromosome, and the gene either shows (V) or is not there (N).</translation>
    </message>
    <message>
        <source>O gene %1 (%2) é %3: o estado %4 não lhe serve (estados possíveis: %5).</source>
        <translation>The gene %1 (%2) is %3: the state %4 does not fit it (possible states: %5).</translation>
    </message>
</context>
<context>
    <name>GenotypeEditor</name>
    <message>
        <source>N - normal</source>
        <translation>N - normal</translation>
    </message>
    <message>
        <source>P - portador</source>
        <translation>P - split</translation>
    </message>
    <message>
        <source>P - portadora</source>
        <translation>P - split</translation>
    </message>
    <message>
        <source>V - visual</source>
        <translation>V - visual</translation>
    </message>
    <message>
        <source>SF - fator simples</source>
        <translation>SF - single factor</translation>
    </message>
    <message>
        <source>DF - fator duplo</source>
        <translation>DF - double factor</translation>
    </message>
    <message>
        <source>Gene</source>
        <translation>Gene</translation>
    </message>
    <message>
        <source>Herança</source>
        <translation>Inheritance</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>O cromossoma Z do macho que traz o gene</source>
        <translation>The male&apos;s Z chromosome that carries the gene</translation>
    </message>
    <message>
        <source>A espécie ainda não tem genes nas tabelas de genética.</source>
        <translation>The species has no genes in the genetics tables yet.</translation>
    </message>
</context>
<context>
    <name>GenotypeText</name>
    <message>
        <source>gene ligado ao sexo</source>
        <translation>sex-linked gene</translation>
    </message>
    <message>
        <source>gene</source>
        <translation>gene</translation>
    </message>
    <message>
        <source>%1 desconhecido na espécie %2: &quot;%3&quot; (%4).</source>
        <translation>%1 unknown in the species %2: &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>a espécie não tem nenhum</source>
        <translation>the species has none</translation>
    </message>
    <message>
        <source>conhecidos: </source>
        <translation>known: </translation>
    </message>
    <message>
        <source>Em &quot;%1&quot; falta o que traz um dos cromossomas Z (&quot;-&quot; quando não traz nenhum gene).</source>
        <translation>In &quot;%1&quot; what one of the Z chromosomes carries is missing (&quot;-&quot; when it carries no gene).</translation>
    </message>
    <message>
        <source>Em &quot;%1&quot; há um &quot;+&quot; sem gene.</source>
        <translation>In &quot;%1&quot; there is a &quot;+&quot; without a gene.</translation>
    </message>
    <message>
        <source>Em &quot;%1&quot;: o gene %2 não é ligado ao sexo e não pode ser dado por cromossoma Z; dê-o como %2=ESTADO.</source>
        <translation>In &quot;%1&quot;: the gene %2 is not sex-linked and cannot be given by Z chromosome; give it as %2=STATE.</translation>
    </message>
    <message>
        <source>Em &quot;%1&quot; o gene %2 aparece duas vezes no mesmo cromossoma.</source>
        <translation>In &quot;%1&quot; the gene %2 appears twice on the same chromosome.</translation>
    </message>
    <message>
        <source>A lista de genes &quot;%1&quot; tem um item vazio (vírgulas a mais?).</source>
        <translation>The gene list &quot;%1&quot; has an empty item (too many commas?).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é CÓDIGO=ESTADO nem Z=A/B.</source>
        <translation>&quot;%1&quot; is neither CODE=STATE nor Z=A/B.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: uma fêmea tem um só cromossoma Z; dê os seus genes ligados ao sexo como CÓDIGO=V.</source>
        <translation>&quot;%1&quot;: a female has a single Z chromosome; give her sex-linked genes as CODE=V.</translation>
    </message>
    <message>
        <source>O item Z=A/B foi dado mais de uma vez.</source>
        <translation>The item Z=A/B was given more than once.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deve ser Z=A/B: os genes de cada cromossoma Z, separados por &quot;/&quot; (por exemplo Z=CN+IN/- ou Z=CN/IN).</source>
        <translation>&quot;%1&quot; must be Z=A/B: the genes of each Z chromosome, separated by &quot;/&quot; (for example Z=CN+IN/- or Z=CN/IN).</translation>
    </message>
    <message>
        <source>O gene %1 foi dado mais de uma vez.</source>
        <translation>The gene %1 was given more than once.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: o estado &quot;%2&quot; não existe (estados: N, P, V, SF, DF).</source>
        <translation>&quot;%1&quot;: the state &quot;%2&quot; does not exist (states: N, P, V, SF, DF).</translation>
    </message>
    <message>
        <source>O macho é portador de %1 genes ligados ao sexo: diga em que cromossoma Z está cada um com um item Z=A/B (por exemplo Z=%2/- se estão juntos, ou Z=%3 se estão um em cada).</source>
        <translation>The male is split for %1 sex-linked genes: say which Z chromosome carries each one with an item Z=A/B (for example Z=%2/- if they are together, or Z=%3 if there is one on each).</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Exportar para uma folha de cálculo</source>
        <translation>Export to a spreadsheet</translation>
    </message>
</context>
<context>
    <name>GridRowEditor</name>
    <message>
        <source>Deseja apagar o registo seleccionado?</source>
        <translation>Delete the selected record?</translation>
    </message>
    <message>
        <source>Deseja apagar os %1 registos seleccionados?</source>
        <translation>Delete the %1 selected records?</translation>
    </message>
</context>
<context>
    <name>HatchDate</name>
    <message>
        <source>Formato da Data Errado!</source>
        <translation>Wrong Date Format!</translation>
    </message>
    <message>
        <source>Tem que definir o qual o ovo de ínicio de choco na TABELA DE ESPÉCIES.</source>
        <translation>You must set the egg on which incubation starts in the SPECIES TABLE.</translation>
    </message>
    <message>
        <source>Tem que definir o período de incubação (em dias) na TABELA DE ESPÉCIES.</source>
        <translation>You must set the incubation period (in days) in the SPECIES TABLE.</translation>
    </message>
    <message>
        <source>Tem que definir o qual o intervalo (em dias) entre a postura de ovos na TABELA DE ESPÉCIES.</source>
        <translation>You must set the interval (in days) between eggs laid in the SPECIES TABLE.</translation>
    </message>
</context>
<context>
    <name>HealthPanel</name>
    <message>
        <source>Problemas no Nascimento:</source>
        <translation>Problems at Birth:</translation>
    </message>
    <message>
        <source>Problemas de Crescimento:</source>
        <translation>Growth Problems:</translation>
    </message>
    <message>
        <source>Tratamentos:</source>
        <translation>Treatments:</translation>
    </message>
    <message>
        <source>Criação:</source>
        <translation>Rearing:</translation>
    </message>
    <message>
        <source>Comentários:</source>
        <translation>Comments:</translation>
    </message>
    <message>
        <source>Causa de Morte:</source>
        <translation>Cause of Death:</translation>
    </message>
    <message>
        <source>1ª Semana</source>
        <translation>1st Week</translation>
    </message>
    <message>
        <source>2ª Semana</source>
        <translation>2nd Week</translation>
    </message>
    <message>
        <source>3ª Semana</source>
        <translation>3rd Week</translation>
    </message>
    <message>
        <source>1º Mês</source>
        <translation>1st Month</translation>
    </message>
    <message>
        <source>6º Mês</source>
        <translation>6th Month</translation>
    </message>
    <message>
        <source>1º Ano</source>
        <translation>1st Year</translation>
    </message>
    <message>
        <source>Saúde</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Peso:</source>
        <translation>Weight:</translation>
    </message>
</context>
<context>
    <name>InbreedingField</name>
    <message>
        <source>Coeficiente de consanguinidade (F) da ave, por todas as gerações do registo de criações</source>
        <translation>The bird&apos;s inbreeding coefficient (F), over all generations of the breeding register</translation>
    </message>
</context>
<context>
    <name>Kinship</name>
    <message>
        <source>A ave &quot;%1&quot; não pode ser o macho e a fêmea do casal.</source>
        <translation>The bird &quot;%1&quot; cannot be both the male and the female of the pair.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot;, dada como macho, é uma fêmea.</source>
        <translation>The bird &quot;%1&quot;, given as the male, is a female.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot;, dada como fêmea, é um macho.</source>
        <translation>The bird &quot;%1&quot;, given as the female, is a male.</translation>
    </message>
    <message>
        <source>Indique primeiro o macho e depois a fêmea.</source>
        <translation>Give the male first and then the female.</translation>
    </message>
</context>
<context>
    <name>ListLayout</name>
    <message>
        <source> (continuação)</source>
        <translation> (continued)</translation>
    </message>
</context>
<context>
    <name>MutationCatalogue</name>
    <message>
        <source>A espécie &quot;%1&quot; não está na tabela de espécies.</source>
        <translation>The species &quot;%1&quot; is not in the species table.</translation>
    </message>
    <message>
        <source>Não há genes conhecidos para a espécie &quot;%1&quot;: o catálogo tem %2.</source>
        <translation>There are no known genes for the species &quot;%1&quot;: the catalogue has %2.</translation>
    </message>
</context>
<context>
    <name>MutationTables</name>
    <message>
        <source>Espécie desconhecida: &quot;%1&quot; (espécies: %2).</source>
        <translation>Unknown species: &quot;%1&quot; (species: %2).</translation>
    </message>
    <message>
        <source>CodGene1 e CodGene2 devem ser dois genes diferentes.</source>
        <translation>CodGene1 and CodGene2 must be two different genes.</translation>
    </message>
    <message>
        <source>O gene %1 não é um gene ligado ao sexo da espécie %2.</source>
        <translation>The gene %1 is not a sex-linked gene of the species %2.</translation>
    </message>
    <message>
        <source>A recombinação é uma percentagem de 0 a 50 (50: os genes separam-se como se não estivessem ligados).</source>
        <translation>Recombination is a percentage from 0 to 50 (50: the genes part as if they were not linked).</translation>
    </message>
</context>
<context>
    <name>NewDatabase</name>
    <message>
        <source>Não é possível criar a base de dados &quot;%1&quot; sem palavra-passe: a definição DatabasePassword está vazia, e a base de dados ficaria por cifrar.</source>
        <translation>The database &quot;%1&quot; cannot be created without a password: the DatabasePassword setting is empty, and the database would be left unencrypted.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: unable to open database file (o nome do ficheiro não é texto UTF-8 válido)</source>
        <translation>Could not open the database &quot;%1&quot;: unable to open database file (the file name is not valid UTF-8 text)</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; já existe.</source>
        <translation>The file &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>Não foi possível criar a base de dados &quot;%1&quot;: a pasta não aceita ficheiros novos.</source>
        <translation>Could not create the database &quot;%1&quot;: the folder does not take new files.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; já foi concluída.</source>
        <translation>The database &quot;%1&quot; has already been completed.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; ainda está a ser usada.</source>
        <translation>The database &quot;%1&quot; is still in use.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a base de dados &quot;%1&quot;.</source>
        <translation>Could not complete the database &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar a base de dados &quot;%1&quot; no disco.</source>
        <translation>Could not write the database &quot;%1&quot; to disk.</translation>
    </message>
    <message>
        <source>Não foi possível pôr a base de dados no lugar de &quot;%1&quot;: %2</source>
        <translation>Could not put the database in place of &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o ficheiro já existe</source>
        <translation>the file already exists</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Gravado: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Impresso no ficheiro %1</source>
        <translation>Printed to the file %1</translation>
    </message>
    <message>
        <source>Enviado para a impressora %1</source>
        <translation>Sent to the printer %1</translation>
    </message>
</context>
<context>
    <name>ODBC</name>
    <message>
        <source>Create Failed</source>
        <translation>Create Failed</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>é uma pasta</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>é um dispositivo</source>
        <translation>is a device</translation>
    </message>
    <message>
        <source>é um pipe (FIFO)</source>
        <translation>is a pipe (FIFO)</translation>
    </message>
    <message>
        <source>é um socket</source>
        <translation>is a socket</translation>
    </message>
    <message>
        <source>não é um ficheiro comum</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; não é escrito: %2.</source>
        <translation>The file &quot;%1&quot; is not written: %2.</translation>
    </message>
    <message>
        <source>, não um ficheiro comum</source>
        <translation>, not a regular file</translation>
    </message>
    <message>
        <source>é a base de dados &quot;%1&quot; (ou um ficheiro dela) e não é substituído</source>
        <translation>is the database &quot;%1&quot; (or one of its files) and is not replaced</translation>
    </message>
    <message>
        <source>está na pasta das cópias de segurança &quot;%1&quot;, que só o programa escreve</source>
        <translation>is in the backups folder &quot;%1&quot;, which only the program writes</translation>
    </message>
    <message>
        <source>é o ficheiro &quot;%1&quot;, que está a ser lido</source>
        <translation>is the file &quot;%1&quot;, which is being read</translation>
    </message>
    <message>
        <source>está na pasta dos modelos de listagem &quot;%1&quot;</source>
        <translation>is in the report templates folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>está na pasta das definições do programa &quot;%1&quot;</source>
        <translation>is in the program&apos;s settings folder &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Impresso em </source>
        <translation>Printed on </translation>
    </message>
</context>
<context>
    <name>PagePainter</name>
    <message>
        <source>não foi possível escrever o ficheiro &quot;%1&quot;: %2</source>
        <translation>could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o PDF não pôde ser composto</source>
        <translation>the PDF could not be composed</translation>
    </message>
</context>
<context>
    <name>PairPlanDocument</name>
    <message>
        <source>Pai</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>Mãe</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>Genealogia do macho</source>
        <translation>Male&apos;s pedigree</translation>
    </message>
    <message>
        <source>Genealogia da fêmea</source>
        <translation>Female&apos;s pedigree</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Planeador de casais&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Pair planner&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Espécie: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Macho: &lt;b&gt;%2&lt;/b&gt; &amp;nbsp;&amp;nbsp; Fêmea: &lt;b&gt;%3&lt;/b&gt;&lt;br/&gt;Gerações: %4 &amp;nbsp;&amp;nbsp; %5&lt;/p&gt;</source>
        <translation>&lt;p&gt;Species: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Male: &lt;b&gt;%2&lt;/b&gt; &amp;nbsp;&amp;nbsp; Female: &lt;b&gt;%3&lt;/b&gt;&lt;br/&gt;Generations: %4 &amp;nbsp;&amp;nbsp; %5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>todas</source>
        <translation>all</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:20pt&quot;&gt;F das crias: &lt;b&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:20pt&quot;&gt;F of the young: &lt;b&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;O macho e a fêmea não têm antepassados comuns conhecidos.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The male and the female have no known common ancestors.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Antepassados comuns&lt;/h3&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;Antepassado comum&lt;/th&gt;&lt;th&gt;Gerações (macho)&lt;/th&gt;&lt;th&gt;Gerações (fêmea)&lt;/th&gt;&lt;th&gt;Contribuição&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;h3&gt;Common ancestors&lt;/h3&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;Common ancestor&lt;/th&gt;&lt;th&gt;Generations (male)&lt;/th&gt;&lt;th&gt;Generations (female)&lt;/th&gt;&lt;th&gt;Contribution&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
</context>
<context>
    <name>PedigreeTree</name>
    <message>
        <source>Antepassado comum do macho e da fêmea</source>
        <translation>Common ancestor of the male and the female</translation>
    </message>
    <message>
        <source>Só conhecida pelo registo de criações</source>
        <translation>Known only from the breeding register</translation>
    </message>
    <message>
        <source>Pai</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>Mãe</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>: desconhecido</source>
        <translation>: unknown</translation>
    </message>
</context>
<context>
    <name>PhonePages</name>
    <message>
        <source>Não há ovos por saber.</source>
        <translation>No eggs pending.</translation>
    </message>
    <message>
        <source>gaiola %1</source>
        <translation>cage %1</translation>
    </message>
    <message>
        <source>1 ovo por saber</source>
        <translation>1 egg pending</translation>
    </message>
    <message>
        <source>%1 ovos por saber</source>
        <translation>%1 eggs pending</translation>
    </message>
    <message>
        <source>previsto %1</source>
        <translation>due %1</translation>
    </message>
    <message>
        <source>Gaiola, ninhada ou identificação</source>
        <translation>Cage, clutch or identification</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Ovos por saber</source>
        <translation>Eggs pending</translation>
    </message>
    <message>
        <source>desde %1</source>
        <translation>since %1</translation>
    </message>
    <message>
        <source>Dose dada hoje</source>
        <translation>Dose given today</translation>
    </message>
    <message>
        <source>e mais 1 tarefa (veja a agenda no computador)</source>
        <translation>and 1 more task (see the schedule on the computer)</translation>
    </message>
    <message>
        <source>e mais %1 tarefas (veja a agenda no computador)</source>
        <translation>and %1 more tasks (see the schedule on the computer)</translation>
    </message>
    <message>
        <source>Hoje, %1</source>
        <translation>Today, %1</translation>
    </message>
    <message>
        <source>Nada para fazer hoje.</source>
        <translation>Nothing to do today.</translation>
    </message>
    <message>
        <source>Em atraso</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Ninhadas com ovos por saber</source>
        <translation>Clutches with eggs pending</translation>
    </message>
    <message>
        <source>Nada encontrado.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Bird</translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Ninhada %1</source>
        <translation>Clutch %1</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Gaiola</source>
        <translation>Cage</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ovos</source>
        <translation>Eggs</translation>
    </message>
    <message>
        <source>Ainda não tem ovos.</source>
        <translation>No eggs yet.</translation>
    </message>
    <message>
        <source>Ovo %1</source>
        <translation>Egg %1</translation>
    </message>
    <message>
        <source>Postura</source>
        <translation>Laid</translation>
    </message>
    <message>
        <source>Nascimento previsto</source>
        <translation>Expected hatching</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>por saber</source>
        <translation>pending</translation>
    </message>
    <message>
        <source>Eclosão</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Anilha</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Data de eclosão</source>
        <translation>Hatching date</translation>
    </message>
    <message>
        <source>Gravar o ovo %1</source>
        <translation>Save egg %1</translation>
    </message>
    <message>
        <source>No plantel:</source>
        <translation>In the stock:</translation>
    </message>
    <message>
        <source>Copiar a cria para o plantel</source>
        <translation>Copy the chick into the stock</translation>
    </message>
    <message>
        <source>Acrescentar um ovo</source>
        <translation>Add an egg</translation>
    </message>
    <message>
        <source>Data de postura</source>
        <translation>Laying date</translation>
    </message>
    <message>
        <source>Acrescentar ovo</source>
        <translation>Add egg</translation>
    </message>
    <message>
        <source>Ave %1</source>
        <translation>Bird %1</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Nascimento</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>Pai</source>
        <translation>Father</translation>
    </message>
    <message>
        <source>Mãe</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>Pesos (g) e saúde</source>
        <translation>Weights (g) and health</translation>
    </message>
    <message>
        <source>Nota de saúde</source>
        <translation>Health note</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Este telemóvel não está emparelhado. Leia o código QR da janela &quot;Telemóvel no aviário&quot;.</source>
        <translation>This phone is not paired. Scan the QR code in the &quot;Phone in the bird room&quot; window.</translation>
    </message>
    <message>
        <source>Emparelhado</source>
        <translation>Paired</translation>
    </message>
    <message>
        <source>Telemóvel emparelhado</source>
        <translation>Phone paired</translation>
    </message>
    <message>
        <source>Este telemóvel pode agora registar no aviário.</source>
        <translation>This phone can now record in the bird room.</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>PhoneServer</name>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Acesso recusado.</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <source>Pedido não permitido.</source>
        <translation>Request not allowed.</translation>
    </message>
    <message>
        <source>Pedido grande demais.</source>
        <translation>Request too large.</translation>
    </message>
    <message>
        <source>Endereço inválido.</source>
        <translation>Invalid address.</translation>
    </message>
    <message>
        <source>Pedido inválido.</source>
        <translation>Invalid request.</translation>
    </message>
    <message>
        <source>Pedido recusado</source>
        <translation>Request refused</translation>
    </message>
    <message>
        <source>O pedido não veio de uma página deste programa; nada foi gravado.</source>
        <translation>The request did not come from a page of this program; nothing was saved.</translation>
    </message>
    <message>
        <source>Pedido sem identificador; nada foi gravado.</source>
        <translation>Request without an identifier; nothing was saved.</translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Essa ninhada não existe.</source>
        <translation>That clutch does not exist.</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Bird</translation>
    </message>
    <message>
        <source>Essa ave não está no plantel.</source>
        <translation>That bird is not in the stock.</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Essa página não existe.</source>
        <translation>That page does not exist.</translation>
    </message>
    <message>
        <source>Telemóvel emparelhado em %1</source>
        <translation>Phone paired on %1</translation>
    </message>
    <message>
        <source>Esse plano de tratamento não existe.</source>
        <translation>That treatment plan does not exist.</translation>
    </message>
    <message>
        <source>A dose %1 do plano &quot;%2&quot; já não é a seguinte; nada foi gravado.</source>
        <translation>Dose %1 of the plan &quot;%2&quot; is no longer the next one; nothing was saved.</translation>
    </message>
    <message>
        <source>O peso &quot;%1&quot; não é um número de gramas.</source>
        <translation>The weight &quot;%1&quot; is not a number of grams.</translation>
    </message>
    <message>
        <source>Não gravado</source>
        <translation>Not saved</translation>
    </message>
</context>
<context>
    <name>PhotoFile</name>
    <message>
        <source>o ficheiro não existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>não é um ficheiro comum</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>o ficheiro tem mais de %1 MB</source>
        <translation>the file is larger than %1 MB</translation>
    </message>
    <message>
        <source>o ficheiro não pôde ser lido</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>não há ficheiro</source>
        <translation>there is no file</translation>
    </message>
    <message>
        <source>não é uma imagem que o programa consiga mostrar</source>
        <translation>is not a picture the program can show</translation>
    </message>
    <message>
        <source>é grande de mais: %1 × %2 pontos (o limite é %3 megapíxeis)</source>
        <translation>is too large: %1 × %2 pixels (the limit is %3 megapixels)</translation>
    </message>
    <message>
        <source>está danificada ou incompleta (%1)</source>
        <translation>is damaged or incomplete (%1)</translation>
    </message>
</context>
<context>
    <name>PhotoReader</name>
    <message>
        <source>as leituras anteriores de imagens ainda não acabaram</source>
        <translation>the earlier picture readings have not finished yet</translation>
    </message>
    <message>
        <source>o ficheiro não foi lido em %1 segundos</source>
        <translation>the file was not read within %1 seconds</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>Não foi possível criar a pasta das imagens &quot;%1&quot;.</source>
        <translation>Could not create the pictures folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; não existe.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; não é uma imagem que o programa consiga mostrar%2.</source>
        <translation>The file &quot;%1&quot; is not a picture the program can show%2.</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; não pode ser usada: %2.</source>
        <translation>The picture &quot;%1&quot; cannot be used: %2.</translation>
    </message>
    <message>
        <source>Não foi possível copiar &quot;%1&quot; para &quot;%2&quot;: %3</source>
        <translation>Could not copy &quot;%1&quot; to &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>Postponements</name>
    <message>
        <source>Uma tarefa só pode ser adiada para o seu dia (%1) ou depois dele.</source>
        <translation>A task can only be postponed to its own day (%1) or later.</translation>
    </message>
</context>
<context>
    <name>Private</name>
    <message>
        <source>O conjunto de registos não está aberto.</source>
        <translation>The record set is not open.</translation>
    </message>
    <message>
        <source>Estes registos só podem ser lidos: a consulta não grava numa tabela.</source>
        <translation>These records can only be read: the query does not write to a table.</translation>
    </message>
</context>
<context>
    <name>PurchaseSalePanel</name>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nome Estabelecimento:</source>
        <translation>Business Name:</translation>
    </message>
    <message>
        <source>Morada:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Código Postal:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Método de Aquisição:</source>
        <translation>Acquisition Method:</translation>
    </message>
    <message>
        <source>Preço:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Tipo de Saída:</source>
        <translation>Kind of Exit:</translation>
    </message>
</context>
<context>
    <name>QrCode</name>
    <message>
        <source>sem memória para o código QR</source>
        <translation>out of memory for the QR code</translation>
    </message>
</context>
<context>
    <name>RatesChart</name>
    <message>
        <source>Taxas</source>
        <translation>Rates</translation>
    </message>
    <message>
        <source>TAXAS</source>
        <translation>RATES</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>da origem de dados &quot;%1&quot;</source>
        <translation>of the data source &quot;%1&quot;</translation>
    </message>
    <message>
        <source>não foi possível ligar à base de dados %1: %2</source>
        <translation>could not connect to the database %1: %2</translation>
    </message>
    <message>
        <source>%1 milissegundos</source>
        <translation>%1 milliseconds</translation>
    </message>
    <message>
        <source>1 segundo</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>linha %1: {%2} só pode ser usado no Rodape de [Relatorio]</source>
        <translation>line %1: {%2} can only be used in the Rodape of [Relatorio]</translation>
    </message>
    <message>
        <source>linha %1: o campo &quot;%2&quot; não é uma coluna da consulta (colunas: %3)</source>
        <translation>line %1: the field &quot;%2&quot; is not a column of the query (columns: %3)</translation>
    </message>
    <message>
        <source>no Rodape de [Relatorio] só servem {Pagina}, {Paginas}, {Titulo} e {DataImpressao}, não {%1}</source>
        <translation>in the Rodape of [Relatorio] only {Pagina}, {Paginas}, {Titulo} and {DataImpressao} can be used, not {%1}</translation>
    </message>
    <message>
        <source>foram escolhidos %1 valores; uma listagem leva no máximo %2 de cada vez</source>
        <translation>%1 values were chosen; a printed list takes at most %2 at a time</translation>
    </message>
</context>
<context>
    <name>ReportError</name>
    <message>
        <source>Modelo de listagem &quot;%1&quot;: %2</source>
        <translation>Report template &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ReportQuery</name>
    <message>
        <source>a consulta tenta alterar a base de dados, e uma listagem só pode ler (%1)</source>
        <translation>the query tries to change the database, and a printed list can only read (%1)</translation>
    </message>
    <message>
        <source>a base de dados recusou a consulta: %1</source>
        <translation>the database refused the query: %1</translation>
    </message>
    <message>
        <source>a consulta está vazia</source>
        <translation>the query is empty</translation>
    </message>
    <message>
        <source>a consulta só pode ter uma instrução SELECT</source>
        <translation>the query can only have one SELECT statement</translation>
    </message>
    <message>
        <source>a listagem foi cancelada</source>
        <translation>the printed list was cancelled</translation>
    </message>
    <message>
        <source>a consulta precisa de mais de %1 MB de memória, o limite de uma listagem; restrinja a consulta</source>
        <translation>the query needs more than %1 MB of memory, the limit for a printed list; narrow the query</translation>
    </message>
    <message>
        <source>a consulta não acabou em %1, o limite de tempo de uma listagem; restrinja a consulta ou aumente o limite</source>
        <translation>the query did not finish within %1, the time limit for a printed list; narrow the query or raise the limit</translation>
    </message>
    <message>
        <source>a consulta devolve mais de %1 registos, o limite de uma listagem; restrinja a consulta</source>
        <translation>the query returns more than %1 records, the limit for a printed list; narrow the query</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>Página {Pagina} de {Paginas}</source>
        <translation>Page {Pagina} of {Paginas}</translation>
    </message>
    <message>
        <source>Não há registos a listar.</source>
        <translation>There are no records to list.</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Página seguinte</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportar para PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>de %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>Não foi possível imprimir: a impressora recusou o trabalho.</source>
        <translation>Could not print: the printer refused the job.</translation>
    </message>
</context>
<context>
    <name>RowWriter</name>
    <message>
        <source>O registo já não existe na tabela &quot;%1&quot;: foi apagado entretanto.</source>
        <translation>The record no longer exists in the table &quot;%1&quot;: it was deleted meanwhile.</translation>
    </message>
    <message>
        <source>O registo gravado não foi encontrado na tabela &quot;%1&quot;.</source>
        <translation>The saved record was not found in the table &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>versão %1 do esquema: não é válida (nenhuma versão do programa a escreve); o programa e a ferramenta não a abrem</source>
        <translation>schema version %1: it is not valid (no version of the program writes it); neither the program nor the tool opens it</translation>
    </message>
    <message>
        <source>versão %1 do esquema, mais recente do que a deste programa (%2): só foram verificadas as tabelas e colunas da versão %2; o programa e a ferramenta só a leem, não gravam nada nela</source>
        <translation>schema version %1, newer than this program&apos;s (%2): only the tables and columns of version %2 were checked; the program and the tool only read it and write nothing to it</translation>
    </message>
    <message>
        <source>Recurso em falta: %1</source>
        <translation>Missing resource: %1</translation>
    </message>
    <message>
        <source>O esquema da base de dados não pôde ser lido: %1</source>
        <translation>The database schema could not be read: %1</translation>
    </message>
    <message>
        <source>a base de dados está vazia: não tem nenhuma tabela</source>
        <translation>the database is empty: it has no tables</translation>
    </message>
    <message>
        <source>falta a tabela %1</source>
        <translation>the table %1 is missing</translation>
    </message>
    <message>
        <source>falta a coluna %1 da tabela %2</source>
        <translation>the column %1 of the table %2 is missing</translation>
    </message>
    <message>
        <source>versão %1 do esquema (a deste programa é a %2): o programa atualiza-a quando a abrir, depois de uma cópia de segurança</source>
        <translation>schema version %1 (this program&apos;s is %2): the program upgrades it when it opens it, after a backup</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>A base de dados &quot;%1&quot; precisa de ser atualizada da versão %2 para a %3, mas %4. Nada foi mudado: dê outro nome a esse objeto (ou apague-o, se não faz falta) com outro programa, ou reponha uma cópia de segurança sem ele, e abra-a de novo.</source>
        <translation>The database &quot;%1&quot; needs upgrading from version %2 to %3, but %4. Nothing was changed: give that object another name (or delete it, if it is not needed) with another program, or restore a backup without it, and open it again.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; não pode ser atualizada a meio de outra alteração.</source>
        <translation>The database &quot;%1&quot; cannot be upgraded in the middle of another change.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; precisa de ser atualizada da versão %2 para a %3, mas a cópia de segurança que se faz antes não pôde ser feita: %4</source>
        <translation>The database &quot;%1&quot; needs upgrading from version %2 to %3, but the backup made beforehand could not be made: %4</translation>
    </message>
</context>
<context>
    <name>SchemaVersion</name>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: versão %2 do esquema inválida; reponha uma cópia de segurança</source>
        <translation>Could not open the database &quot;%1&quot;: invalid schema version %2; restore a backup</translation>
    </message>
    <message>
        <source>a base de dados é da versão %1 do esquema, mais recente do que a deste programa (%2)</source>
        <translation>the database is of schema version %1, newer than this program&apos;s (%2)</translation>
    </message>
    <message>
        <source>uma tabela</source>
        <translation>a table</translation>
    </message>
    <message>
        <source>uma vista</source>
        <translation>a view</translation>
    </message>
    <message>
        <source>um índice</source>
        <translation>an index</translation>
    </message>
    <message>
        <source>um gatilho</source>
        <translation>a trigger</translation>
    </message>
    <message>
        <source>já tem %1 &quot;%2&quot;, o nome que a versão %3 dá a %4</source>
        <translation>it already has %1 &quot;%2&quot;, the name version %3 gives to %4</translation>
    </message>
    <message>
        <source>a tabela &quot;%1&quot; já tem a coluna &quot;%2&quot;, que a versão %3 acrescenta</source>
        <translation>the table &quot;%1&quot; already has the column &quot;%2&quot;, which version %3 adds</translation>
    </message>
    <message>
        <source>Recurso em falta: %1</source>
        <translation>Missing resource: %1</translation>
    </message>
    <message>
        <source>A versão %1 do esquema da base de dados não é conhecida por este programa (conhece as versões 0 a %2).</source>
        <translation>Schema version %1 of the database is not known to this program (it knows versions 0 to %2).</translation>
    </message>
</context>
<context>
    <name>SeasonFigures</name>
    <message>
        <source>Ninhadas</source>
        <translation>Clutches</translation>
    </message>
    <message>
        <source>Ovos</source>
        <translation>Eggs</translation>
    </message>
    <message>
        <source>Férteis</source>
        <translation>Fertile</translation>
    </message>
    <message>
        <source>Eclodidos</source>
        <translation>Hatched</translation>
    </message>
    <message>
        <source>Criados</source>
        <translation>Raised</translation>
    </message>
    <message>
        <source>Desconhecidos</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Fertilidade</source>
        <translation>Fertility</translation>
    </message>
    <message>
        <source>Eclosão</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Rearing</translation>
    </message>
    <message>
        <source>Ovos por ninhada</source>
        <translation>Eggs per clutch</translation>
    </message>
    <message>
        <source>Eclodidos por ninhada</source>
        <translation>Hatched per clutch</translation>
    </message>
    <message>
        <source>Criados por ninhada</source>
        <translation>Raised per clutch</translation>
    </message>
    <message>
        <source>1 linha de ovos com um estado que não está na tabela de estados: contada como desconhecida, fora das taxas.</source>
        <translation>1 egg row with a status that is not in the status table: counted as unknown, left out of the rates.</translation>
    </message>
    <message>
        <source>%1 linhas de ovos com um estado que não está na tabela de estados: contadas como desconhecidas, fora das taxas.</source>
        <translation>%1 egg rows with a status that is not in the status table: counted as unknown, left out of the rates.</translation>
    </message>
</context>
<context>
    <name>SheetReader</name>
    <message>
        <source>o ficheiro diz ser UTF-8 mas tem bytes que não o são; grave-o de novo em UTF-8</source>
        <translation>the file claims to be UTF-8 but has bytes that are not; save it again as UTF-8</translation>
    </message>
    <message>
        <source>o ficheiro diz ser UTF-16 mas não o é</source>
        <translation>the file claims to be UTF-16 but is not</translation>
    </message>
    <message>
        <source>o ficheiro não é texto (tem bytes nulos): se é UTF-16, grave-o com a marca de ordem dos bytes, ou em UTF-8</source>
        <translation>the file is not text (it has null bytes): if it is UTF-16, save it with the byte order mark, or as UTF-8</translation>
    </message>
    <message>
        <source>a codificação do ficheiro não foi reconhecida (não é UTF-8 nem Windows-1252/Latin-1; byte 0x%1): grave-o em UTF-8</source>
        <translation>the file&apos;s encoding was not recognised (neither UTF-8 nor Windows-1252/Latin-1; byte 0x%1): save it as UTF-8</translation>
    </message>
    <message>
        <source>o livro está danificado (parte &quot;%1&quot;)</source>
        <translation>the workbook is damaged (part &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>o livro é demasiado grande (parte &quot;%1&quot;)</source>
        <translation>the workbook is too large (part &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>o livro está danificado (textos partilhados: %1)</source>
        <translation>the workbook is damaged (shared strings: %1)</translation>
    </message>
    <message>
        <source>o ficheiro acaba dentro de um campo entre aspas (falta fechar umas aspas)</source>
        <translation>the file ends inside a quoted field (a closing quote is missing)</translation>
    </message>
    <message>
        <source>o ficheiro está vazio</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>o livro não tem a folha &quot;%1&quot;</source>
        <translation>the workbook has no sheet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>o livro está danificado (texto %1 de %2)</source>
        <translation>the workbook is damaged (string %1 of %2)</translation>
    </message>
    <message>
        <source>o livro está danificado (folha: %1)</source>
        <translation>the workbook is damaged (sheet: %1)</translation>
    </message>
    <message>
        <source>a primeira folha do livro está vazia</source>
        <translation>the workbook&apos;s first sheet is empty</translation>
    </message>
    <message>
        <source>o ficheiro &quot;%1&quot; não existe</source>
        <translation>the file &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ficheiro</source>
        <translation>&quot;%1&quot; is not a file</translation>
    </message>
    <message>
        <source>o ficheiro &quot;%1&quot; é demasiado grande (%2 MB)</source>
        <translation>the file &quot;%1&quot; is too large (%2 MB)</translation>
    </message>
    <message>
        <source>não foi possível ler o ficheiro &quot;%1&quot;: %2</source>
        <translation>could not read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não é um livro do Excel (.xlsx): falta a parte xl/workbook.xml</source>
        <translation>it is not an Excel workbook (.xlsx): the part xl/workbook.xml is missing</translation>
    </message>
    <message>
        <source>não é um livro do Excel (.xlsx)</source>
        <translation>it is not an Excel workbook (.xlsx)</translation>
    </message>
    <message>
        <source>o ficheiro &quot;%1&quot; não é .csv nem .xlsx</source>
        <translation>the file &quot;%1&quot; is neither .csv nor .xlsx</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Ordenar por este campo</source>
        <translation>Sort by this field</translation>
    </message>
</context>
<context>
    <name>SpeciesGenetics</name>
    <message>
        <source>O código %1 é de um gene autossómico e de um gene ligado ao sexo da espécie %2: mude o código de um deles nas tabelas de genética.</source>
        <translation>The code %1 belongs to an autosomal gene and to a sex-linked gene of the species %2: change the code of one of them in the genetics tables.</translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message>
        <source>Instrução SQL vazia.</source>
        <translation>Empty SQL statement.</translation>
    </message>
    <message>
        <source>A instrução espera %1 parâmetro(s) e recebeu %2.</source>
        <translation>The statement expects %1 parameter(s) and received %2.</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>não foi indicado o ficheiro a escrever</source>
        <translation>no file to write was given</translation>
    </message>
    <message>
        <source>a pasta &quot;%1&quot; não existe</source>
        <translation>the folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>não foi possível escrever na pasta &quot;%1&quot;: %2</source>
        <translation>could not write in the folder &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não foi possível escrever o ficheiro &quot;%1&quot;: %2</source>
        <translation>could not write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não foi possível pôr o ficheiro &quot;%1&quot; no lugar: %2</source>
        <translation>could not put the file &quot;%1&quot; in place: %2</translation>
    </message>
</context>
<context>
    <name>TemplateParser</name>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>valor inválido para %1 (%2)</source>
        <translation>invalid value for %1 (%2)</translation>
    </message>
    <message>
        <source>secção desconhecida %1</source>
        <translation>unknown section %1</translation>
    </message>
    <message>
        <source>o texto tem de começar por uma secção, como [Relatorio]</source>
        <translation>the text must begin with a section, such as [Relatorio]</translation>
    </message>
    <message>
        <source>esperava &quot;Chave = valor&quot; e encontrou &quot;%1&quot;</source>
        <translation>expected &quot;Key = value&quot; and found &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a chave %1 aparece duas vezes em %2</source>
        <translation>the key %1 appears twice in %2</translation>
    </message>
    <message>
        <source>a secção %1 aparece duas vezes</source>
        <translation>the section %1 appears twice</translation>
    </message>
    <message>
        <source>falta a chave %1 na secção %2</source>
        <translation>the key %1 is missing from the section %2</translation>
    </message>
    <message>
        <source>chave desconhecida %1 na secção %2</source>
        <translation>unknown key %1 in the section %2</translation>
    </message>
    <message>
        <source>Lista, Formulario ou Cartao</source>
        <translation>Lista, Formulario or Cartao</translation>
    </message>
    <message>
        <source>largura, altura em mm, de 20 a 300</source>
        <translation>width, height in mm, from 20 to 300</translation>
    </message>
    <message>
        <source>valor inválido para %1 (largura, altura em mm, de 20 a 300)</source>
        <translation>invalid value for %1 (width, height in mm, from 20 to 300)</translation>
    </message>
    <message>
        <source>A3, A4, A5, Carta ou Oficio</source>
        <translation>A3, A4, A5, Carta or Oficio</translation>
    </message>
    <message>
        <source>Retrato ou Paisagem</source>
        <translation>Retrato or Paisagem</translation>
    </message>
    <message>
        <source>1, 2 ou 4 medidas em mm, de 0 a 80</source>
        <translation>1, 2 or 4 measures in mm, from 0 to 80</translation>
    </message>
    <message>
        <source>Sim ou Nao</source>
        <translation>Sim or Nao</translation>
    </message>
    <message>
        <source>um número de pontos, de 5 a 36</source>
        <translation>a number of points, from 5 to 36</translation>
    </message>
    <message>
        <source>valor inválido para %1 (um número de pontos, de 5 a 36)</source>
        <translation>invalid value for %1 (a number of points, from 5 to 36)</translation>
    </message>
    <message>
        <source>um número maior do que zero</source>
        <translation>a number greater than zero</translation>
    </message>
    <message>
        <source>valor inválido para %1 (um número maior do que zero)</source>
        <translation>invalid value for %1 (a number greater than zero)</translation>
    </message>
    <message>
        <source>Esquerda, Centro ou Direita</source>
        <translation>Esquerda, Centro or Direita</translation>
    </message>
    <message>
        <source>Texto, Data, Moeda, SimNao, Numero ou Inteiro</source>
        <translation>Texto, Data, Moeda, SimNao, Numero or Inteiro</translation>
    </message>
    <message>
        <source>de 0 a 6</source>
        <translation>from 0 to 6</translation>
    </message>
    <message>
        <source>valor inválido para %1 (de 0 a 6)</source>
        <translation>invalid value for %1 (from 0 to 6)</translation>
    </message>
    <message>
        <source>x, y em mm</source>
        <translation>x, y in mm</translation>
    </message>
    <message>
        <source>largura, altura em mm</source>
        <translation>width, height in mm</translation>
    </message>
    <message>
        <source>valor inválido para %1 (largura, altura em mm)</source>
        <translation>invalid value for %1 (width, height in mm)</translation>
    </message>
    <message>
        <source>uma cor, como #f2f5ec</source>
        <translation>a colour, such as #f2f5ec</translation>
    </message>
    <message>
        <source>uma cor, como #303030</source>
        <translation>a colour, such as #303030</translation>
    </message>
    <message>
        <source>mm, de 0.05 a 3</source>
        <translation>mm, from 0.05 to 3</translation>
    </message>
    <message>
        <source>valor inválido para %1 (mm, de 0.05 a 3)</source>
        <translation>invalid value for %1 (mm, from 0.05 to 3)</translation>
    </message>
    <message>
        <source>o lado em mm, de 8 a 200</source>
        <translation>the side in mm, from 8 to 200</translation>
    </message>
    <message>
        <source>valor inválido para %1 (o lado em mm, de 8 a 200)</source>
        <translation>invalid value for %1 (the side in mm, from 8 to 200)</translation>
    </message>
    <message>
        <source>falta a secção [Relatorio] com o título</source>
        <translation>the section [Relatorio] with the title is missing</translation>
    </message>
    <message>
        <source>falta a consulta: a secção [Consulta] com uma instrução SELECT</source>
        <translation>the query is missing: the section [Consulta] with a SELECT statement</translation>
    </message>
    <message>
        <source>uma listagem precisa de pelo menos uma secção [Coluna]</source>
        <translation>a printed list needs at least one section [Coluna]</translation>
    </message>
    <message>
        <source>[Caixa] e [Linha] só servem em relatórios com Tipo = Formulario ou Cartao</source>
        <translation>[Caixa] and [Linha] only fit reports with Tipo = Formulario or Cartao</translation>
    </message>
    <message>
        <source>[QR] só serve em relatórios com Tipo = Formulario ou Cartao</source>
        <translation>[QR] only fits reports with Tipo = Formulario or Cartao</translation>
    </message>
    <message>
        <source>um formulário ou cartão precisa de pelo menos uma secção [Caixa] ou [QR]</source>
        <translation>a form or card needs at least one section [Caixa] or [QR]</translation>
    </message>
    <message>
        <source>[Coluna], [Grupo] e [Total] só servem em relatórios com Tipo = Lista</source>
        <translation>[Coluna], [Grupo] and [Total] only fit reports with Tipo = Lista</translation>
    </message>
    <message>
        <source>Somar: %1 não é uma das colunas do relatório</source>
        <translation>Somar: %1 is not one of the report&apos;s columns</translation>
    </message>
</context>
<context>
    <name>TreatmentPlans</name>
    <message>
        <source>Tratamento</source>
        <translation>Treatment</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Abrange</source>
        <translation>Covers</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Doses dadas</source>
        <translation>Doses given</translation>
    </message>
    <message>
        <source>Dada em</source>
        <translation>Given on</translation>
    </message>
    <message>
        <source>Todo o plantel</source>
        <translation>Whole stock</translation>
    </message>
    <message>
        <source>Uma espécie</source>
        <translation>One species</translation>
    </message>
    <message>
        <source>Uma gaiola</source>
        <translation>One cage</translation>
    </message>
    <message>
        <source>Aves escolhidas</source>
        <translation>Chosen birds</translation>
    </message>
    <message>
        <source>identificações separadas por vírgulas</source>
        <translation>identifications separated by commas</translation>
    </message>
    <message>
        <source> dias</source>
        <translation> days</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Aves</source>
        <translation>Birds</translation>
    </message>
    <message>
        <source>Primeira dose</source>
        <translation>First dose</translation>
    </message>
    <message>
        <source>Número de doses</source>
        <translation>Number of doses</translation>
    </message>
    <message>
        <source>Gravar tratamento</source>
        <translation>Save treatment</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Apagar tratamento</source>
        <translation>Delete treatment</translation>
    </message>
    <message>
        <source>Anular dose</source>
        <translation>Undo dose</translation>
    </message>
    <message>
        <source>1 dia</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>%1 dias</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Tratamento gravado: %1</source>
        <translation>Treatment saved: %1</translation>
    </message>
    <message>
        <source>Apagar o tratamento &quot;%1&quot;? As linhas que as doses já escreveram nas aves ficam.</source>
        <translation>Delete the treatment &quot;%1&quot;? The lines the doses have already written on the birds stay.</translation>
    </message>
    <message>
        <source>Escolha a dose a anular.</source>
        <translation>Choose the dose to undo.</translation>
    </message>
    <message>
        <source>Tratamentos</source>
        <translation>Treatments</translation>
    </message>
</context>
<context>
    <name>Treatments</name>
    <message>
        <source>Todo o plantel</source>
        <translation>Whole stock</translation>
    </message>
    <message>
        <source>Espécie %1</source>
        <translation>Species %1</translation>
    </message>
    <message>
        <source>Gaiola %1</source>
        <translation>Cage %1</translation>
    </message>
    <message>
        <source>1 ave escolhida</source>
        <translation>1 chosen bird</translation>
    </message>
    <message>
        <source>%1 aves escolhidas</source>
        <translation>%1 chosen birds</translation>
    </message>
    <message>
        <source>O tratamento não tem nome.</source>
        <translation>The treatment has no name.</translation>
    </message>
    <message>
        <source>O tratamento &quot;%1&quot; não tem uma data de início válida.</source>
        <translation>The treatment &quot;%1&quot; has no valid start date.</translation>
    </message>
    <message>
        <source>O intervalo do tratamento &quot;%1&quot; tem de ser de pelo menos um dia.</source>
        <translation>The interval of the treatment &quot;%1&quot; must be at least one day.</translation>
    </message>
    <message>
        <source>O tratamento &quot;%1&quot; tem de ter pelo menos uma dose.</source>
        <translation>The treatment &quot;%1&quot; must have at least one dose.</translation>
    </message>
    <message>
        <source>O tratamento &quot;%1&quot; não diz que espécie ou gaiola abrange.</source>
        <translation>The treatment &quot;%1&quot; does not say which species or cage it covers.</translation>
    </message>
    <message>
        <source>O tratamento &quot;%1&quot; não abrange nenhuma ave do plantel.</source>
        <translation>The treatment &quot;%1&quot; covers no bird in the stock.</translation>
    </message>
    <message>
        <source>Já há um tratamento chamado &quot;%1&quot;.</source>
        <translation>There is already a treatment called &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A data da dose não é válida.</source>
        <translation>The date of the dose is not valid.</translation>
    </message>
    <message>
        <source>Já foi dada uma dose do tratamento &quot;%1&quot; em %2.</source>
        <translation>A dose of the treatment &quot;%1&quot; was already given on %2.</translation>
    </message>
    <message>
        <source>Já foram dadas todas as %1 doses do tratamento &quot;%2&quot;.</source>
        <translation>All %1 doses of the treatment &quot;%2&quot; have already been given.</translation>
    </message>
    <message>
        <source>A dose do tratamento &quot;%1&quot; não foi registada: o campo Tratamentos passaria de %2 caracteres nas aves %3.</source>
        <translation>The dose of the treatment &quot;%1&quot; was not recorded: the Treatments field would go over %2 characters in the birds %3.</translation>
    </message>
    <message>
        <source>Não há nenhuma dose do tratamento &quot;%1&quot; em %2.</source>
        <translation>There is no dose of the treatment &quot;%1&quot; on %2.</translation>
    </message>
</context>
<context>
    <name>UnitOfWork</name>
    <message>
        <source>A unidade de trabalho já terminou.</source>
        <translation>The unit of work has already ended.</translation>
    </message>
</context>
<context>
    <name>ViewExport</name>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
</context>
<context>
    <name>ViewerDialogs</name>
    <message>
        <source>Exportar para PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>XlsxWriter</name>
    <message>
        <source>não foi possível escrever o livro &quot;%1&quot;: %2</source>
        <translation>could not write the workbook &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>a tabela tem mais linhas do que uma folha do Excel aceita (%1)</source>
        <translation>the table has more rows than an Excel sheet takes (%1)</translation>
    </message>
    <message>
        <source>a linha %1 tem na coluna &quot;%2&quot; um texto de %3 caracteres, e uma célula do Excel só leva %4</source>
        <translation>row %1 has in the column &quot;%2&quot; a text of %3 characters, and an Excel cell takes only %4</translation>
    </message>
</context>
<context>
    <name>db::RecordSet</name>
    <message>
        <source>O conjunto de registos não tem ligação à base de dados.</source>
        <translation>The record set has no connection to the database.</translation>
    </message>
    <message>
        <source>O campo %1 não existe.</source>
        <translation>The field %1 does not exist.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não pode ser alterado.</source>
        <translation>The field &quot;%1&quot; cannot be changed.</translation>
    </message>
    <message>
        <source>Não há registo actual.</source>
        <translation>There is no current record.</translation>
    </message>
    <message>
        <source>Este registo não tem linha na tabela &quot;%1&quot;.</source>
        <translation>This record has no row in the table &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não existe.</source>
        <translation>The field &quot;%1&quot; does not exist.</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>%1 tem um carácter invisível ou de controlo (U+%2)</source>
        <translation>%1 has an invisible or control character (U+%2)</translation>
    </message>
    <message>
        <source>a codificação do ficheiro não pode ser decidida: não é UTF-8, e os bytes%1 não formam texto em Windows-1252/Latin-1 (parece outra codificação, como KOI8-R ou Windows-1251): grave-o em UTF-8</source>
        <translation>the file&apos;s encoding cannot be decided: it is not UTF-8, and the bytes%1 do not form Windows-1252/Latin-1 text (it looks like another encoding, such as KOI8-R or Windows-1251): save it as UTF-8</translation>
    </message>
    <message>
        <source>a célula %1%2 tem mais de %3 caracteres (o máximo de uma célula do Excel)</source>
        <translation>the cell %1%2 has more than %3 characters (the most an Excel cell takes)</translation>
    </message>
    <message>
        <source>o livro tem um texto de mais de %1 caracteres (o máximo de uma célula do Excel)</source>
        <translation>the workbook has a text of more than %1 characters (the most an Excel cell takes)</translation>
    </message>
    <message>
        <source>o livro tem mais de %1 textos</source>
        <translation>the workbook has more than %1 texts</translation>
    </message>
    <message>
        <source>… (%1 caracteres)</source>
        <translation>… (%1 characters)</translation>
    </message>
    <message>
        <source>%1 ambíguo: &quot;%2&quot; pode ser %3</source>
        <translation>ambiguous %1: &quot;%2&quot; may be %3</translation>
    </message>
    <message>
        <source>valor inválido em %1: &quot;%2&quot; (escreva um valor em euros, por exemplo 12.50 ou 1234,50; &quot;1,234&quot; e &quot;1.234&quot; podem ler-se de duas maneiras)</source>
        <translation>invalid value in %1: &quot;%2&quot; (write an amount in euros, for example 12.50 or 1234,50; &quot;1,234&quot; and &quot;1.234&quot; can be read two ways)</translation>
    </message>
    <message>
        <source>número inválido em %1: &quot;%2&quot; (&quot;1,234&quot; e &quot;1.234&quot; podem ler-se de duas maneiras)</source>
        <translation>invalid number in %1: &quot;%2&quot; (&quot;1,234&quot; and &quot;1.234&quot; can be read two ways)</translation>
    </message>
    <message>
        <source>a identificação</source>
        <translation>the identification</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a espécie &quot;%1&quot;</source>
        <translation>the species &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a raça &quot;%1&quot; da espécie %2</source>
        <translation>the breed &quot;%1&quot; of the species %2</translation>
    </message>
    <message>
        <source>linha %1 (%2)</source>
        <translation>line %1 (%2)</translation>
    </message>
    <message>
        <source>a linha de títulos (linha %1) tem um título na coluna %2: o ficheiro não pode ter mais de %3 colunas</source>
        <translation>the headings row (row %1) has a heading in column %2: the file cannot have more than %3 columns</translation>
    </message>
    <message>
        <source>o ficheiro tem mais de %1 células preenchidas</source>
        <translation>the file has more than %1 filled cells</translation>
    </message>
    <message>
        <source>o ficheiro tem mais de %1 linhas de aves</source>
        <translation>the file has more than %1 rows of birds</translation>
    </message>
    <message>
        <source>o livro tem na parte &quot;%1&quot; um texto de mais de %2 caracteres (o máximo de uma célula do Excel)</source>
        <translation>the workbook has in the part &quot;%1&quot; a text of more than %2 characters (the most an Excel cell takes)</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sobre o Nidoteca...</source>
        <translation>About Nidoteca...</translation>
    </message>
    <message>
        <source>Gestão de criações de  aves.</source>
        <translation>Bird breeding management.</translation>
    </message>
    <message>
        <source>Aviso: este programa é fornecido tal como está, sem qualquer garantia. Guarde cópias de segurança da base de dados do seu aviário com regularidade. Os registos de criação e as árvores genealógicas impressas valem o que valem os dados que neles introduzir.</source>
        <translation>Warning: this program is provided as it is, without any warranty. Back up your aviary&apos;s database regularly. The breeding records and printed pedigrees are only as good as the data you enter in them.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
</context>
<context>
    <name>frmAgenda</name>
    <message>
        <source>Agenda</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Tarefas</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Tratamentos</source>
        <translation>Treatments</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Todas as tarefas</source>
        <translation>All tasks</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Feito</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Adiar para</source>
        <translation>Postpone to</translation>
    </message>
    <message>
        <source>Imprimir folha</source>
        <translation>Print sheet</translation>
    </message>
    <message>
        <source>Exportar calendário</source>
        <translation>Export calendar</translation>
    </message>
    <message>
        <source>Pesagens listadas durante (dias)</source>
        <translation>Weighings listed for (days)</translation>
    </message>
    <message>
        <source>Abrir a agenda ao iniciar</source>
        <translation>Open the schedule at startup</translation>
    </message>
    <message>
        <source>Todas as espécies</source>
        <translation>All species</translation>
    </message>
    <message>
        <source>Todas as gaiolas</source>
        <translation>All cages</translation>
    </message>
    <message>
        <source>Em atraso</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Hoje, %1</source>
        <translation>Today, %1</translation>
    </message>
    <message>
        <source>%1 (em atraso)</source>
        <translation>%1 (overdue)</translation>
    </message>
    <message>
        <source>1 tarefa</source>
        <translation>1 task</translation>
    </message>
    <message>
        <source>%1 tarefas</source>
        <translation>%1 tasks</translation>
    </message>
    <message>
        <source>, %1 em atraso</source>
        <translation>, %1 overdue</translation>
    </message>
    <message>
        <source>Escolha uma tarefa.</source>
        <translation>Choose a task.</translation>
    </message>
    <message>
        <source>Dose registada: %1, %2</source>
        <translation>Dose recorded: %1, %2</translation>
    </message>
    <message>
        <source>Tarefa adiada para %1: %2</source>
        <translation>Task postponed to %1: %2</translation>
    </message>
    <message>
        <source>Calendário (*.ics)</source>
        <translation>Calendar (*.ics)</translation>
    </message>
    <message>
        <source>Calendário escrito: %1</source>
        <translation>Calendar written: %1</translation>
    </message>
</context>
<context>
    <name>frmArquivoAves</name>
    <message>
        <source>Arquivo de Aves</source>
        <translation>Bird Archive</translation>
    </message>
    <message>
        <source>&amp;Adicionar registos ao Plantel</source>
        <translation>&amp;Add records to the Stock</translation>
    </message>
    <message>
        <source>Tem a certeza que deseja eliminar esta ave do Arquivo, S/N?</source>
        <translation>Are you sure you want to delete this bird from the Archive, Y/N?</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>In Arquivo </source>
        <translation>In Archive </translation>
    </message>
</context>
<context>
    <name>frmAves</name>
    <message>
        <source>Plantel</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>&amp;Adicionar registos ao arquivo</source>
        <translation>&amp;Add records to the archive</translation>
    </message>
    <message>
        <source>Tem a certeza que deseja eliminar esta ave do Plantel, S/N?</source>
        <translation>Are you sure you want to delete this bird from the Stock, Y/N?</translation>
    </message>
    <message>
        <source>A identificação da ave não pode ficar em branco.</source>
        <translation>The bird&apos;s identification cannot be left blank.</translation>
    </message>
    <message>
        <source>Já existe uma ave com esta identificação no Plantel</source>
        <translation>There is already a bird with this identification in the Stock</translation>
    </message>
    <message>
        <source>SEXO Indefinido; Defina o sexo da ave!</source>
        <translation>SEX undefined; set the bird&apos;s sex!</translation>
    </message>
</context>
<context>
    <name>frmAvesEstado</name>
    <message>
        <source>Estado das aves</source>
        <translation>Bird Status</translation>
    </message>
    <message>
        <source>Estado das Aves</source>
        <translation>Bird Status</translation>
    </message>
</context>
<context>
    <name>frmBI</name>
    <message>
        <source>Erro!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Nrº de Identificação CITES</source>
        <translation>CITES Identification No.</translation>
    </message>
    <message>
        <source>Identificação:</source>
        <translation>Identification:</translation>
    </message>
    <message>
        <source>Raça:</source>
        <translation>Breed:</translation>
    </message>
    <message>
        <source>Sexo:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Estado:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Gaiola:</source>
        <translation>Cage:</translation>
    </message>
    <message>
        <source>Data de Nascimento:</source>
        <translation>Date of Birth:</translation>
    </message>
    <message>
        <source>Data da Morte:</source>
        <translation>Date of Death:</translation>
    </message>
    <message>
        <source>Anilha:</source>
        <translation>Ring:</translation>
    </message>
    <message>
        <source>Valor Estimado:</source>
        <translation>Estimated Value:</translation>
    </message>
    <message>
        <source>Ninhada:</source>
        <translation>Clutch:</translation>
    </message>
    <message>
        <source>Criação:</source>
        <translation>Rearing:</translation>
    </message>
    <message>
        <source>Pai:</source>
        <translation>Father:</translation>
    </message>
    <message>
        <source>Mãe</source>
        <translation>Mother</translation>
    </message>
    <message>
        <source>Consanguinidade:</source>
        <translation>Inbreeding:</translation>
    </message>
    <message>
        <source>CITES</source>
        <translation>CITES</translation>
    </message>
    <message>
        <source>Foto:</source>
        <translation>Photo:</translation>
    </message>
    <message>
        <source>Carregar Imagem</source>
        <translation>Load Picture</translation>
    </message>
    <message>
        <source>Recepção Venda</source>
        <translation>Purchase and Sale</translation>
    </message>
    <message>
        <source>Saúde</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Importar Fornecedor de Contactos</source>
        <translation>Import Supplier from Contacts</translation>
    </message>
    <message>
        <source>Importar Cliente de Contactos</source>
        <translation>Import Customer from Contacts</translation>
    </message>
    <message>
        <source>Àrvore Genealógica</source>
        <translation>Pedigree Tree</translation>
    </message>
    <message>
        <source>Genética</source>
        <translation>Genetics</translation>
    </message>
    <message>
        <source>Cartão de gaiola</source>
        <translation>Cage card</translation>
    </message>
    <message>
        <source>As alterações da ave &quot;%1&quot; não foram gravadas.
Deseja perder as alterações?</source>
        <translation>The changes to the bird &quot;%1&quot; were not saved.
Discard the changes?</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; já não está na tabela &quot;%2&quot;; nada foi gravado.</source>
        <translation>The bird &quot;%1&quot; is no longer in the table &quot;%2&quot;; nothing was saved.</translation>
    </message>
    <message>
        <source>Os pesos ou a nota de saúde da ave &quot;%1&quot; foram alterados no telemóvel depois de a ficha os ter lido; nada foi gravado.</source>
        <translation>The weights or the health note of the bird &quot;%1&quot; were changed on the phone after the record card read them; nothing was saved.</translation>
    </message>
</context>
<context>
    <name>frmCalculadora</name>
    <message>
        <source>Genes de %1 gravados</source>
        <translation>Genes of %1 saved</translation>
    </message>
    <message>
        <source>Calculadora genética</source>
        <translation>Genetics calculator</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportar para uma folha de cálculo</source>
        <translation>Export to a spreadsheet</translation>
    </message>
    <message>
        <source>Autossomais</source>
        <translation>Autosomal</translation>
    </message>
    <message>
        <source>Genes autossomais da espécie</source>
        <translation>The species&apos; autosomal genes</translation>
    </message>
    <message>
        <source>Ligados ao
sexo</source>
        <translation>Sex-
linked</translation>
    </message>
    <message>
        <source>Genes ligados ao sexo da espécie</source>
        <translation>The species&apos; sex-linked genes</translation>
    </message>
    <message>
        <source>Descendência %1</source>
        <translation>Offspring %1</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Gravar na ave</source>
        <translation>Save to the bird</translation>
    </message>
    <message>
        <source>Grava estes genes na ave escolhida</source>
        <translation>Saves these genes to the chosen bird</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Bird</translation>
    </message>
    <message>
        <source>A espécie &quot;%1&quot; não está na tabela de espécies.</source>
        <translation>The species &quot;%1&quot; is not in the species table.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; não está no plantel nem no arquivo.</source>
        <translation>The bird &quot;%1&quot; is neither in the stock nor in the archive.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; não tem o sexo definido (macho ou fêmea).</source>
        <translation>The bird &quot;%1&quot; has no sex set (male or female).</translation>
    </message>
    <message>
        <source>A espécie &quot;%1&quot; da ave &quot;%2&quot; não está na tabela de espécies.</source>
        <translation>The species &quot;%1&quot; of the bird &quot;%2&quot; is not in the species table.</translation>
    </message>
    <message>
        <source> (arquivo)</source>
        <translation> (archive)</translation>
    </message>
    <message>
        <source>(à mão)</source>
        <translation>(by hand)</translation>
    </message>
    <message>
        <source>Genes gravados da ave %1 que não servem à espécie ou ao sexo e não foram usados: %2.</source>
        <translation>Saved genes of the bird %1 that do not fit the species or the sex and were not used: %2.</translation>
    </message>
    <message>
        <source>Genes gravados na ave %1.</source>
        <translation>Genes saved to the bird %1.</translation>
    </message>
    <message>
        <source>Escolha a espécie.</source>
        <translation>Choose the species.</translation>
    </message>
    <message>
        <source>Descendência prevista: %1 classes de crias (metade machos, metade fêmeas).</source>
        <translation>Expected offspring: %1 classes of young (half males, half females).</translation>
    </message>
    <message>
        <source>à mão</source>
        <translation>by hand</translation>
    </message>
    <message>
        <source>Não foi possível imprimir a descendência prevista.</source>
        <translation>Could not print the expected offspring.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Espécie: %2&lt;br&gt;%3&lt;br&gt;%4&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot; width=&quot;100%&quot;&gt;&lt;tr&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Species: %2&lt;br&gt;%3&lt;br&gt;%4&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot; width=&quot;100%&quot;&gt;&lt;tr&gt;</translation>
    </message>
</context>
<context>
    <name>frmCartoes</name>
    <message>
        <source>Foram escolhidas %1 aves, e os cartões de gaiola fazem-se no máximo para %2 de cada vez: escolha menos aves (por exemplo, filtre a lista por espécie ou raça).</source>
        <translation>%1 birds were chosen, and cage cards are made for at most %2 at a time: choose fewer birds (for example, filter the list by species or breed).</translation>
    </message>
    <message>
        <source>Cartões de Gaiola</source>
        <translation>Cage Cards</translation>
    </message>
    <message>
        <source>Cartão da ave %1.</source>
        <translation>Card of the bird %1.</translation>
    </message>
    <message>
        <source>Cartões de %1 aves.</source>
        <translation>Cards of %1 birds.</translation>
    </message>
    <message>
        <source>Papel</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Folha A4 com &amp;8 cartões</source>
        <translation>A4 sheet with &amp;8 cards</translation>
    </message>
    <message>
        <source>Folha A4 com &amp;6 cartões</source>
        <translation>A4 sheet with &amp;6 cards</translation>
    </message>
    <message>
        <source>Folha A4 com &amp;4 cartões</source>
        <translation>A4 sheet with &amp;4 cards</translation>
    </message>
    <message>
        <source>Cartões &amp;avulsos de 100 × 70 mm</source>
        <translation>&amp;Single cards of 100 × 70 mm</translation>
    </message>
    <message>
        <source>&amp;Mostrar</source>
        <translation>&amp;Show</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Escolha primeiro as aves para os cartões.</source>
        <translation>Choose the birds for the cards first.</translation>
    </message>
    <message>
        <source>Escolha primeiro a ninhada do casal.</source>
        <translation>Choose the pair&apos;s clutch first.</translation>
    </message>
    <message>
        <source>Cartão do casal da ninhada %1.</source>
        <translation>Card of the pair of clutch %1.</translation>
    </message>
</context>
<context>
    <name>frmContactos</name>
    <message>
        <source>Contactos</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nome Estabelecimento:</source>
        <translation>Business Name:</translation>
    </message>
    <message>
        <source>Morada:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Código Postal:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>Telemóvel:</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Primeiro</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Último</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Exportar os contactos para uma folha de cálculo</source>
        <translation>Export the contacts to a spreadsheet</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Escolher</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>0 de %1</source>
        <translation>0 of %1</translation>
    </message>
</context>
<context>
    <name>frmCriacoes</name>
    <message>
        <source>Criações</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Tem que escolher a espécie de ave</source>
        <translation>You must choose the bird species</translation>
    </message>
    <message>
        <source>Tem que escolher o Macho</source>
        <translation>You must choose the Male</translation>
    </message>
    <message>
        <source>Tem que escolher a Fêmea</source>
        <translation>You must choose the Female</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation>Clutch</translation>
    </message>
    <message>
        <source>Novo Registo</source>
        <translation>New Record</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Apagar Registo</source>
        <translation>Delete Record</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Tem que escolher a espécie!</source>
        <translation>You must choose the species!</translation>
    </message>
    <message>
        <source>Tem que escolher o Ano!</source>
        <translation>You must choose the Year!</translation>
    </message>
</context>
<context>
    <name>frmCrias</name>
    <message>
        <source>Crias</source>
        <translation>Chicks</translation>
    </message>
</context>
<context>
    <name>frmEpocas</name>
    <message>
        <source>Épocas comparadas</source>
        <translation>Compared seasons</translation>
    </message>
    <message>
        <source>TAXAS POR ÉPOCA</source>
        <translation>RATES BY SEASON</translation>
    </message>
    <message>
        <source>Épocas %1</source>
        <translation>Seasons %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>(todas)</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Exportar a tabela das épocas para uma folha de cálculo</source>
        <translation>Export the seasons table to a spreadsheet</translation>
    </message>
    <message>
        <source>Guardar imagem…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Guardar o gráfico e a tabela das épocas numa imagem PNG</source>
        <translation>Save the seasons chart and table to a PNG picture</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Imprimir o gráfico e a tabela das épocas</source>
        <translation>Print the seasons chart and table</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Casais</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Aves</source>
        <translation>Birds</translation>
    </message>
    <message>
        <source>Só entram na classificação os casais ou as aves com pelo menos estes ovos postos</source>
        <translation>Only pairs or birds with at least this many eggs laid enter the ranking</translation>
    </message>
    <message>
        <source>Exportar a classificação para uma folha de cálculo</source>
        <translation>Export the ranking to a spreadsheet</translation>
    </message>
    <message>
        <source>Duplo clique: abrir o casal no Registo de Criações</source>
        <translation>Double-click: open the pair in the Breeding Register</translation>
    </message>
    <message>
        <source>Listar</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Mínimo de ovos</source>
        <translation>Minimum eggs</translation>
    </message>
    <message>
        <source>Época</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>ÉPOCAS</source>
        <translation>SEASONS</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Referência %1 %2 %</source>
        <translation>Reference %1 %2 %</translation>
    </message>
    <message>
        <source>%1 (referência %2 %)</source>
        <translation>%1 (reference %2 %)</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Épocas</source>
        <translation>Seasons</translation>
    </message>
    <message>
        <source>Última época</source>
        <translation>Last season</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Bird</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Parceiros</source>
        <translation>Mates</translation>
    </message>
    <message>
        <source>todas as espécies</source>
        <translation>all species</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Guardar imagem</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Imagens PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem em %1.</source>
        <translation>Could not save the picture to %1.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir as épocas.</source>
        <translation>Could not print the seasons.</translation>
    </message>
</context>
<context>
    <name>frmEspecies</name>
    <message>
        <source>A espécie tem que ter um nome.</source>
        <translation>The species must have a name.</translation>
    </message>
    <message>
        <source>Espécies</source>
        <translation>Species</translation>
    </message>
</context>
<context>
    <name>frmEstadoCrias</name>
    <message>
        <source>Estado das Crias.</source>
        <translation>Chick Status.</translation>
    </message>
    <message>
        <source>Estado das Crias</source>
        <translation>Chick Status</translation>
    </message>
</context>
<context>
    <name>frmEstat</name>
    <message>
        <source>Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Guardar imagem…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Guardar os gráficos numa imagem PNG</source>
        <translation>Save the charts to a PNG picture</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Imprimir os gráficos</source>
        <translation>Print the charts</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Não existem registos para análise gráfica</source>
        <translation>There are no records for a chart analysis</translation>
    </message>
    <message>
        <source>%1 — Espécie: %2   Ano: %3   Macho: %4   Fêmea: %5</source>
        <translation>%1 — Species: %2   Year: %3   Male: %4   Female: %5</translation>
    </message>
    <message>
        <source>Estatísticas %1 %2</source>
        <translation>Statistics %1 %2</translation>
    </message>
    <message>
        <source>Guardar imagem</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem em %1.</source>
        <translation>Could not save the picture to %1.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir os gráficos.</source>
        <translation>Could not print the charts.</translation>
    </message>
    <message>
        <source>Imagens PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>ETAPAS</source>
        <translation>STAGES</translation>
    </message>
    <message>
        <source>INSUCESSO</source>
        <translation>FAILURE</translation>
    </message>
</context>
<context>
    <name>frmExportar</name>
    <message>
        <source>Exportadas %1 linhas para %2</source>
        <translation>Exported %1 rows to %2</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1: %2 linhas, %3 colunas, como a lista as mostra.</source>
        <translation>%1: %2 rows, %3 columns, as the list shows them.</translation>
    </message>
    <message>
        <source>%1: a tabela inteira.</source>
        <translation>%1: the whole table.</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Livro do &amp;Excel (.xlsx)</source>
        <translation>&amp;Excel workbook (.xlsx)</translation>
    </message>
    <message>
        <source>&amp;CSV (UTF-8, separado por vírgulas)</source>
        <translation>&amp;CSV (UTF-8, comma-separated)</translation>
    </message>
    <message>
        <source>CSV para Excel em &amp;português (separado por ponto e vírgula)</source>
        <translation>CSV for Excel in &amp;Portuguese (semicolon-separated)</translation>
    </message>
    <message>
        <source>&amp;Ficheiro:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Escolher…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Escreva o nome do ficheiro a exportar.</source>
        <translation>Type the name of the file to export.</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; já existe. Quer substituí-lo?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Não foi possível exportar: </source>
        <translation>Could not export: </translation>
    </message>
    <message>
        <source>não há nada chamado &quot;%1&quot; para exportar</source>
        <translation>there is nothing called &quot;%1&quot; to export</translation>
    </message>
    <message>
        <source>Livro do Excel (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>frmGaiolas</name>
    <message>
        <source>Gaiolas</source>
        <translation>Cages</translation>
    </message>
</context>
<context>
    <name>frmGeneticaAutossomas</name>
    <message>
        <source>Genes Autossomais</source>
        <translation>Autosomal Genes</translation>
    </message>
</context>
<context>
    <name>frmGeneticaLigSexo</name>
    <message>
        <source>Genes Ligados ao Sexo</source>
        <translation>Sex-Linked Genes</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ajuda do Nidoteca</source>
        <translation>Nidoteca Help</translation>
    </message>
    <message>
        <source>◀ Anterior</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Seguinte ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>frmImportarAves</name>
    <message>
        <source>◀ Anterior</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Seguinte ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Colunas que não vão ser importadas: %1. Para importar uma delas, escolha o seu campo na lista acima.</source>
        <translation>Columns that will not be imported: %1. To import one of them, choose its field in the list above.</translation>
    </message>
    <message>
        <source>A verificar %1 linhas...</source>
        <translation>Checking %1 rows...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A cancelar...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>Verificação cancelada: nada foi verificado.</source>
        <translation>Check cancelled: nothing was checked.</translation>
    </message>
    <message>
        <source>Texto lido em %1.</source>
        <translation>Text read as %1.</translation>
    </message>
    <message>
        <source> Colunas não importadas: %1.</source>
        <translation> Columns not imported: %1.</translation>
    </message>
    <message>
        <source>Linhas %1 a %2 de %3 (página %4 de %5)</source>
        <translation>Rows %1 to %2 of %3 (page %4 of %5)</translation>
    </message>
    <message>
        <source>Importar Aves</source>
        <translation>Import Birds</translation>
    </message>
    <message>
        <source>(não importar)</source>
        <translation>(do not import)</translation>
    </message>
    <message>
        <source>&amp;Ficheiro:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Escolher…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>&amp;Ler</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>Colunas do ficheiro e campos do Plantel</source>
        <translation>File columns and stock fields</translation>
    </message>
    <message>
        <source>Coluna do ficheiro</source>
        <translation>File column</translation>
    </message>
    <message>
        <source>Campo do Plantel</source>
        <translation>Stock field</translation>
    </message>
    <message>
        <source>Primeiro valor</source>
        <translation>First value</translation>
    </message>
    <message>
        <source>&amp;Criar as espécies e raças que ainda não existam</source>
        <translation>&amp;Create the species and breeds that do not exist yet</translation>
    </message>
    <message>
        <source>&amp;Verificar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Verificação</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>&amp;Importar</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>O ficheiro não pode ser importado: </source>
        <translation>The file cannot be imported: </translation>
    </message>
    <message>
        <source>O ficheiro não pode ser importado.</source>
        <translation>The file cannot be imported.</translation>
    </message>
    <message>
        <source>%1 linhas de aves, %2 colunas</source>
        <translation>%1 rows of birds, %2 columns</translation>
    </message>
    <message>
        <source>%1 linhas: %2 aceites, %3 recusadas.</source>
        <translation>%1 rows: %2 accepted, %3 refused.</translation>
    </message>
    <message>
        <source> Espécies a criar: %1.</source>
        <translation> Species to create: %1.</translation>
    </message>
    <message>
        <source> Raças a criar: %1.</source>
        <translation> Breeds to create: %1.</translation>
    </message>
    <message>
        <source> Corrija as linhas recusadas no ficheiro (ou a escolha das colunas) e verifique de novo: nada é importado enquanto houver linhas recusadas.</source>
        <translation> Correct the refused rows in the file (or the choice of columns) and check again: nothing is imported while there are refused rows.</translation>
    </message>
    <message>
        <source>Recusada: </source>
        <translation>Refused: </translation>
    </message>
    <message>
        <source>Aceite</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>Nada foi importado: </source>
        <translation>Nothing was imported: </translation>
    </message>
    <message>
        <source>%1 aves importadas para o Plantel.</source>
        <translation>%1 birds imported into the stock.</translation>
    </message>
    <message>
        <source>um ficheiro .csv ou .xlsx com uma linha de títulos</source>
        <translation>a .csv or .xlsx file with a row of headings</translation>
    </message>
    <message>
        <source>Folhas de cálculo (*.csv *.xlsx);;Todos (*)</source>
        <translation>Spreadsheets (*.csv *.xlsx);;All (*)</translation>
    </message>
    <message>
        <source>; texto em %1</source>
        <translation>; text in %1</translation>
    </message>
</context>
<context>
    <name>frmInfPessoal</name>
    <message>
        <source>Informação Pessoal</source>
        <translation>Personal Information</translation>
    </message>
    <message>
        <source> Nome</source>
        <translation> Name</translation>
    </message>
    <message>
        <source> Morada</source>
        <translation> Address</translation>
    </message>
    <message>
        <source> Cód. Postal</source>
        <translation> Postcode</translation>
    </message>
    <message>
        <source> Telefone</source>
        <translation> Telephone</translation>
    </message>
    <message>
        <source> Telemóvel</source>
        <translation> Mobile</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Awards</translation>
    </message>
    <message>
        <source>Deseja sair sem gravar as alterações S\N?</source>
        <translation>Leave without saving the changes Y\N?</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Automático</source>
        <comment>idioma: o do sistema</comment>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Não foi possível guardar o idioma em %1.</source>
        <translation>Could not save the language in %1.</translation>
    </message>
    <message>
        <source>O idioma muda quando o programa voltar a ser aberto.</source>
        <translation>The language changes when the program is next opened.</translation>
    </message>
    <message>
        <source>&amp;Informação Pessoal</source>
        <translation>&amp;Personal Information</translation>
    </message>
    <message>
        <source>&amp;Tabelas</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>&amp;Gaiolas</source>
        <translation>&amp;Cages</translation>
    </message>
    <message>
        <source>&amp;Calculadora genética</source>
        <translation>&amp;Genetics calculator</translation>
    </message>
    <message>
        <source>&amp;Genética</source>
        <translation>&amp;Genetics</translation>
    </message>
    <message>
        <source>&amp;Autossomais</source>
        <translation>&amp;Autosomal</translation>
    </message>
    <message>
        <source>&amp;Ligados ao Sexo</source>
        <translation>&amp;Sex-Linked</translation>
    </message>
    <message>
        <source>&amp;Aves</source>
        <translation>&amp;Birds</translation>
    </message>
    <message>
        <source>&amp;Espécies</source>
        <translation>&amp;Species</translation>
    </message>
    <message>
        <source>&amp;Raças</source>
        <translation>&amp;Breeds</translation>
    </message>
    <message>
        <source>&amp;Estado</source>
        <translation>S&amp;tatus</translation>
    </message>
    <message>
        <source>&amp;Plantel</source>
        <translation>&amp;Stock</translation>
    </message>
    <message>
        <source>&amp;Importar aves…</source>
        <translation>&amp;Import birds…</translation>
    </message>
    <message>
        <source>&amp;Criações</source>
        <translation>&amp;Breeding</translation>
    </message>
    <message>
        <source>Registo de Criações</source>
        <translation>Breeding Register</translation>
    </message>
    <message>
        <source>Ovos Postos</source>
        <translation>Eggs Laid</translation>
    </message>
    <message>
        <source>&amp;Crias</source>
        <translation>&amp;Chicks</translation>
    </message>
    <message>
        <source>&amp;Planeador de casais</source>
        <translation>&amp;Pair planner</translation>
    </message>
    <message>
        <source>Estado Das Crias</source>
        <translation>Chick Status</translation>
    </message>
    <message>
        <source>Ar&amp;quivo</source>
        <translation>Arc&amp;hive</translation>
    </message>
    <message>
        <source>&amp;Importar base de dados…</source>
        <translation>&amp;Import database…</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>T&amp;ools</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Nidoteca - %1</source>
        <translation>Nidoteca - %1</translation>
    </message>
    <message>
        <source>Épocas co&amp;mparadas</source>
        <translation>Co&amp;mpared seasons</translation>
    </message>
    <message>
        <source>A&amp;genda</source>
        <translation>Sc&amp;hedule</translation>
    </message>
    <message>
        <source>Agenda: %1 hoje, %2 em atraso</source>
        <translation>Schedule: %1 today, %2 overdue</translation>
    </message>
    <message>
        <source>Tarefas da agenda para hoje e em atraso</source>
        <translation>Scheduled tasks for today and overdue</translation>
    </message>
    <message>
        <source>&amp;Telemóvel no aviário</source>
        <translation>&amp;Phone in the bird room</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Opções Gerais</source>
        <translation>General Options</translation>
    </message>
    <message>
        <source>Bases de dados</source>
        <translation>Databases</translation>
    </message>
    <message>
        <source>Opções das Bases de dados</source>
        <translation>Database Options</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Sample %1</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Place code here to set options and close dialog!</source>
        <translation>Place code here to set options and close dialog!</translation>
    </message>
    <message>
        <source>Place code here to set options w/o closing dialog!</source>
        <translation>Place code here to set options w/o closing dialog!</translation>
    </message>
</context>
<context>
    <name>frmOvosPostos</name>
    <message>
        <source>Ovos Postos</source>
        <translation>Eggs Laid</translation>
    </message>
</context>
<context>
    <name>frmPlaneador</name>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>(todos os machos)</source>
        <translation>(all males)</translation>
    </message>
    <message>
        <source>(todas as fêmeas)</source>
        <translation>(all females)</translation>
    </message>
    <message>
        <source>escolha uma raça, um macho ou uma fêmea</source>
        <translation>choose a breed, a male or a female</translation>
    </message>
    <message>
        <source>escolha um macho ou uma fêmea</source>
        <translation>choose a male or a female</translation>
    </message>
    <message>
        <source>%1 machos × %2 fêmeas são %3 casais, mais do que os %4 que se ordenam de uma vez: %5.</source>
        <translation>%1 males × %2 females make %3 pairs, more than the %4 that are ranked at once: %5.</translation>
    </message>
    <message>
        <source>%1 casais, do menos ao mais consanguíneo (todas as gerações)</source>
        <translation>%1 pairs, from the least to the most inbred (all generations)</translation>
    </message>
    <message>
        <source>Planeador de casais</source>
        <translation>Pair planner</translation>
    </message>
    <message>
        <source>(todas as raças)</source>
        <translation>(all breeds)</translation>
    </message>
    <message>
        <source>Casal</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Melhores casais</source>
        <translation>Best pairs</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Gerações de antepassados das crias consideradas (os pais são a primeira)</source>
        <translation>Generations of the young&apos;s ancestors taken into account (the parents are the first)</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Imprimir a página do casal</source>
        <translation>Print the pair&apos;s page</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Guardar a página do casal num ficheiro PDF</source>
        <translation>Save the pair&apos;s page to a PDF file</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Gerações</source>
        <translation>Generations</translation>
    </message>
    <message>
        <source>F das crias</source>
        <translation>F of the young</translation>
    </message>
    <message>
        <source>Antepassados comuns %1 x %2</source>
        <translation>Common ancestors %1 x %2</translation>
    </message>
    <message>
        <source>Genealogia do macho</source>
        <translation>Male&apos;s pedigree</translation>
    </message>
    <message>
        <source>Genealogia da fêmea</source>
        <translation>Female&apos;s pedigree</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Exportar esta lista para uma folha de cálculo</source>
        <translation>Export this list to a spreadsheet</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Breed</translation>
    </message>
    <message>
        <source>Melhores casais %1</source>
        <translation>Best pairs %1</translation>
    </message>
    <message>
        <source>Não há %1 de %2 no Plantel.</source>
        <translation>There is no %1 of %2 in the stock.</translation>
    </message>
    <message>
        <source>… e mais %1 (todas na dica desta linha).</source>
        <translation>… and %1 more (all in this line&apos;s tip).</translation>
    </message>
    <message>
        <source>Escolha primeiro a espécie.</source>
        <translation>Choose the species first.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é %2 de %3 no Plantel.</source>
        <translation>&quot;%1&quot; is not %2 of %3 in the stock.</translation>
    </message>
    <message>
        <source>um macho</source>
        <translation>a male</translation>
    </message>
    <message>
        <source>uma fêmea</source>
        <translation>a female</translation>
    </message>
    <message>
        <source>Escolha um macho e uma fêmea</source>
        <translation>Choose a male and a female</translation>
    </message>
    <message>
        <source>Verde abaixo de %1, vermelho acima de %2 (definições, grupo [Inbreeding])</source>
        <translation>Green below %1, red above %2 (settings, group [Inbreeding])</translation>
    </message>
    <message>
        <source>Não foi possível imprimir a página do casal.</source>
        <translation>Could not print the pair&apos;s page.</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Não foi possível gravar o PDF em %1.</source>
        <translation>Could not save the PDF to %1.</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Casal %1 x %2.pdf</source>
        <translation>Pair %1 x %2.pdf</translation>
    </message>
    <message>
        <source>Duplo clique: estudar este casal. Os ovos, a eclosão e a criação de cada ave são os seus resultados passados no Registo de Criações, com todos os seus parceiros; um clique no título de uma coluna ordena por ela.</source>
        <translation>Double-click: study this pair. Each bird&apos;s eggs, hatching and rearing are its past results in the Breeding Register, with all its mates; a click on a column heading sorts by it.</translation>
    </message>
</context>
<context>
    <name>frmRacas</name>
    <message>
        <source>Raças</source>
        <translation>Breeds</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>Não pode alterar a raça &apos;Cria&apos;</source>
        <translation>The breed &apos;Cria&apos; cannot be changed</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Gestão de criações de aves</source>
        <translation>Bird breeding management</translation>
    </message>
</context>
<context>
    <name>frmTelemovel</name>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Novo código</source>
        <translation>New code</translation>
    </message>
    <message>
        <source>Esquecer</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>O código QR dos cartões das gaiolas abre a página da ave ou da ninhada</source>
        <translation>The QR code on the cage cards opens the page of the bird or the clutch</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Emparelhado</source>
        <translation>Paired</translation>
    </message>
    <message>
        <source>Último uso</source>
        <translation>Last used</translation>
    </message>
    <message>
        <source>Servidor</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Emparelhar um telemóvel</source>
        <translation>Pair a phone</translation>
    </message>
    <message>
        <source>Abra a câmara do telemóvel, ligado à rede de casa, e leia o código. O código serve uma só vez, durante 5 minutos.</source>
        <translation>Open the camera of the phone, connected to the home network, and scan the code. The code works only once, for 5 minutes.</translation>
    </message>
    <message>
        <source>Telemóveis emparelhados</source>
        <translation>Paired phones</translation>
    </message>
    <message>
        <source>Calendário (só leitura):</source>
        <translation>Calendar (read only):</translation>
    </message>
    <message>
        <source>O código expirou: peça um novo.</source>
        <translation>The code has expired: ask for a new one.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o servidor na porta %1: %2</source>
        <translation>Could not start the server on port %1: %2</translation>
    </message>
    <message>
        <source>Válido até %1.</source>
        <translation>Valid until %1.</translation>
    </message>
    <message>
        <source>Esquecer o telemóvel &quot;%1&quot;? Deixa de poder abrir as páginas até ser emparelhado de novo.</source>
        <translation>Forget the phone &quot;%1&quot;? It will no longer be able to open the pages until it is paired again.</translation>
    </message>
    <message>
        <source>Os telemóveis não podem gravar nesta base de dados: %1</source>
        <translation>Phones cannot save to this database: %1</translation>
    </message>
    <message>
        <source>A servir a rede de casa na porta %1.</source>
        <translation>Serving the home network on port %1.</translation>
    </message>
    <message>
        <source>Parado: nenhum telemóvel chega ao programa.</source>
        <translation>Stopped: no phone can reach the program.</translation>
    </message>
    <message>
        <source>Telemóvel no aviário</source>
        <translation>Phone in the bird room</translation>
    </message>
</context>
<context>
    <name>frmViewer</name>
    <message>
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Display Custom Toolbar</source>
        <translation>Display Custom Toolbar</translation>
    </message>
    <message>
        <source>Display Crystal Toolbar</source>
        <translation>Display Crystal Toolbar</translation>
    </message>
    <message>
        <source>Display Group Tree</source>
        <translation>Display Group Tree</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Form Load</source>
        <translation>Form Load</translation>
    </message>
    <message>
        <source>Error: %1
<byte value="xd"/>%2</source>
        <translation>Error: %1
<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>A preparar a listagem &quot;%1&quot;...</source>
        <translation>Preparing the printed list &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A cancelar...</source>
        <translation>Cancelling...</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>o texto do código QR &quot;%1%2&quot; não cabe num código QR (%3 bytes; no máximo cerca de 2300)</source>
        <translation>the text of the QR code &quot;%1%2&quot; does not fit in a QR code (%3 bytes; at most about 2300)</translation>
    </message>
</context>
</TS>
