<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>AgendaCalendar</name>
    <message>
        <source>Não foi possível escrever o ficheiro &quot;%1&quot;: %2</source>
        <translation>No se pudo escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>AgendaKinds</name>
    <message>
        <source>Verificar fertilidade</source>
        <translation>Comprobar fertilidad</translation>
    </message>
    <message>
        <source>Eclosão prevista</source>
        <translation>Eclosión prevista</translation>
    </message>
    <message>
        <source>Anilhar</source>
        <translation>Anillar</translation>
    </message>
    <message>
        <source>Separar</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Pesar</source>
        <translation>Pesar</translation>
    </message>
    <message>
        <source>Tratamento</source>
        <translation>Tratamiento</translation>
    </message>
</context>
<context>
    <name>AgendaTasks</name>
    <message>
        <source>Peso de 1 semana</source>
        <translation>Peso a la semana</translation>
    </message>
    <message>
        <source>Peso de 2 semanas</source>
        <translation>Peso a las 2 semanas</translation>
    </message>
    <message>
        <source>Peso de 3 semanas</source>
        <translation>Peso a las 3 semanas</translation>
    </message>
    <message>
        <source>Peso de 1 mês</source>
        <translation>Peso al mes</translation>
    </message>
    <message>
        <source>Peso de 6 meses</source>
        <translation>Peso a los 6 meses</translation>
    </message>
    <message>
        <source>Peso de 1 ano</source>
        <translation>Peso al año</translation>
    </message>
</context>
<context>
    <name>AgendaTasks::Collector</name>
    <message>
        <source>; adiada de %1</source>
        <translation>; aplazada desde %1</translation>
    </message>
</context>
<context>
    <name>AgendaTasks::Reader</name>
    <message>
        <source>verificação de fertilidade</source>
        <translation>comprobación de fertilidad</translation>
    </message>
    <message>
        <source>anilhagem</source>
        <translation>anillado</translation>
    </message>
    <message>
        <source>separação</source>
        <translation>separación</translation>
    </message>
    <message>
        <source>A espécie &quot;%1&quot; não tem os dias de %2 (tabela Espécies): as suas ninhadas não têm essas tarefas.</source>
        <translation>La especie &quot;%1&quot; no tiene los días de %2 (tabla Especies): sus nidadas no tienen esas tareas.</translation>
    </message>
    <message>
        <source>(sem espécie)</source>
        <translation>(sin especie)</translation>
    </message>
    <message>
        <source>%1; dose %2 de %3; %4</source>
        <translation>%1; dosis %2 de %3; %4</translation>
    </message>
    <message>
        <source>%1, ovo %2</source>
        <translation>%1, huevo %2</translation>
    </message>
    <message>
        <source>%1, gaiola %2</source>
        <translation>%1, jaula %2</translation>
    </message>
    <message>
        <source>; cria %1</source>
        <translation>; pichón %1</translation>
    </message>
</context>
<context>
    <name>AncestorTable</name>
    <message>
        <source>Só conhecida pelo registo de criações (não está no Plantel nem no Arquivo)</source>
        <translation>Conocido solo por el registro de crías (no está en el plantel ni en el archivo)</translation>
    </message>
    <message>
        <source>Antepassado comum</source>
        <translation>Antepasado común</translation>
    </message>
    <message>
        <source>Gerações (macho)</source>
        <translation>Generaciones (macho)</translation>
    </message>
    <message>
        <source>Gerações (fêmea)</source>
        <translation>Generaciones (hembra)</translation>
    </message>
    <message>
        <source>Contribuição</source>
        <translation>Contribución</translation>
    </message>
</context>
<context>
    <name>AppPaths</name>
    <message>
        <source>Não foi possível criar a pasta dos dados &quot;%1&quot;: %2.</source>
        <translation>No se pudo crear la carpeta de datos &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>portátil: a pasta do programa tem a base de dados %1</source>
        <translation>portátil: la carpeta del programa contiene la base de datos %1</translation>
    </message>
    <message>
        <source>portátil: a pasta do programa pode ser escrita e tem a pasta %1</source>
        <translation>portátil: la carpeta del programa admite escritura y contiene la carpeta %1</translation>
    </message>
    <message>
        <source>instalado: a pasta do programa não tem %1 e %2</source>
        <translation>instalado: la carpeta del programa no tiene %1 ni %2</translation>
    </message>
    <message>
        <source>não tem a pasta %1</source>
        <translation>no tiene la carpeta %1</translation>
    </message>
    <message>
        <source>não pode ser escrita</source>
        <translation>no admite escritura</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta dos dados &quot;%1&quot;.</source>
        <translation>No se pudo crear la carpeta de datos &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>A cópia &quot;%1&quot; não pode ser restaurada</source>
        <translation>La copia &quot;%1&quot; no se puede restaurar</translation>
    </message>
    <message>
        <source>%1: está danificada: %2</source>
        <translation>%1: está dañada: %2</translation>
    </message>
    <message>
        <source> (e mais %1 problemas)</source>
        <translation> (y %1 problemas más)</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; está aberta no Nidoteca: feche o programa antes de restaurar uma cópia.</source>
        <translation>La base de datos &quot;%1&quot; está abierta en Nidoteca: cierre el programa antes de restaurar una copia.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; tem mais do que um nome (ligações físicas): não se sabe se o programa a tem aberta por outro nome. Reponha a cópia no ficheiro que o programa abre.</source>
        <translation>La base de datos &quot;%1&quot; tiene más de un nombre (enlaces físicos): no se sabe si el programa la tiene abierta con otro nombre. Restaure la copia en el archivo que abre el programa.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; tem alterações por gravar no ficheiro &quot;%1-wal&quot; que nenhum programa tem aberto: abra-a no Nidoteca (que as grava) e feche-o antes de restaurar uma cópia.</source>
        <translation>La base de datos &quot;%1&quot; tiene cambios sin grabar en el archivo &quot;%1-wal&quot; que ningún programa tiene abierto: ábrala en Nidoteca (que los graba) y ciérrelo antes de restaurar una copia.</translation>
    </message>
    <message>
        <source>A cópia &quot;%1&quot; é a própria base de dados.</source>
        <translation>La copia &quot;%1&quot; es la propia base de datos.</translation>
    </message>
    <message>
        <source>Não foi possível restaurar a cópia em &quot;%1&quot;</source>
        <translation>No se pudo restaurar la copia en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: o ficheiro &quot;%2&quot; não pôde ser guardado em &quot;%3&quot;.</source>
        <translation>%1: el archivo &quot;%2&quot; no se pudo guardar como &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Não foi possível criar a pasta das cópias &quot;%1&quot;.</source>
        <translation>No se pudo crear la carpeta de copias &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível copiar a base de dados &quot;%1&quot;</source>
        <translation>No se pudo copiar la base de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: a base de dados está vazia: não tem nenhuma tabela</source>
        <translation>%1: la base de datos está vacía: no tiene ninguna tabla</translation>
    </message>
    <message>
        <source>A cópia não pode ser escrita em &quot;%1&quot;: é um ficheiro da própria base de dados.</source>
        <translation>La copia no se puede escribir en &quot;%1&quot;: es un archivo de la propia base de datos.</translation>
    </message>
</context>
<context>
    <name>BirdCopier</name>
    <message>
        <source>no arquivo</source>
        <translation>en el archivo</translation>
    </message>
    <message>
        <source>no plantel</source>
        <translation>en el plantel</translation>
    </message>
    <message>
        <source>Uma das aves seleccionadas não tem identificação e não pode ser copiada.</source>
        <translation>Una de las aves seleccionadas no tiene identificación y no se puede copiar.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; não pode ser movida: já existe uma ave com a identificação &quot;%1&quot; %2.</source>
        <translation>El ave &quot;%1&quot; no se puede mover: ya hay un ave con la identificación &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; não foi copiada (%2 registos encontrados).</source>
        <translation>El ave &quot;%1&quot; no se copió (%2 registros encontrados).</translation>
    </message>
</context>
<context>
    <name>BirdGenes</name>
    <message>
        <source>A ave &quot;%1&quot; não está %2: os genes não foram gravados.</source>
        <translation>El ave &quot;%1&quot; no está %2: los genes no se grabaron.</translation>
    </message>
    <message>
        <source>no arquivo</source>
        <translation>en el archivo</translation>
    </message>
    <message>
        <source>no plantel</source>
        <translation>en el plantel</translation>
    </message>
</context>
<context>
    <name>BirdGenesPanel</name>
    <message>
        <source>Carregar genes conhecidos</source>
        <translation>Cargar genes conocidos</translation>
    </message>
    <message>
        <source>Tabela de genes…</source>
        <translation>Tabla de genes…</translation>
    </message>
    <message>
        <source>Abre a tabela dos genes autossomais na espécie desta ave</source>
        <translation>Abre la tabla de genes autosómicos de la especie de esta ave</translation>
    </message>
    <message>
        <source>Genes de %1 gravados</source>
        <translation>Genes de %1 grabados</translation>
    </message>
    <message>
        <source>Acrescenta às tabelas de genética as mutações conhecidas de %1</source>
        <translation>Añade a las tablas de genética las mutaciones conocidas de %1</translation>
    </message>
    <message>
        <source>Não há mutações conhecidas de %1: acrescente os seus genes na tabela.</source>
        <translation>No hay mutaciones conocidas de %1: añada sus genes en la tabla.</translation>
    </message>
    <message>
        <source>Genes conhecidos de %1 carregados: %2 autossomais, %3 ligados ao sexo</source>
        <translation>Genes conocidos de %1 cargados: %2 autosómicos, %3 ligados al sexo</translation>
    </message>
    <message>
        <source>Genética</source>
        <translation>Genética</translation>
    </message>
    <message>
        <source>Gravar genes</source>
        <translation>Grabar genes</translation>
    </message>
    <message>
        <source>Grava os genes da ave</source>
        <translation>Graba los genes del ave</translation>
    </message>
    <message>
        <source>A ave não tem o sexo definido (macho ou fêmea): os genes dependem dele.</source>
        <translation>El ave no tiene el sexo definido (macho o hembra): los genes dependen de él.</translation>
    </message>
    <message>
        <source>Genes gravados que não servem à espécie ou ao sexo e que ficam como estão: %1.</source>
        <translation>Genes grabados que no sirven a la especie o al sexo y que quedan como están: %1.</translation>
    </message>
</context>
<context>
    <name>BirdImport</name>
    <message>
        <source>%1 desconhecido: &quot;%2&quot;</source>
        <translation>%1 desconocido: &quot;%2&quot;</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> o </translation>
    </message>
    <message>
        <source>%1 tem %2 caracteres e o campo só aceita %3</source>
        <translation>%1 tiene %2 caracteres y el campo solo admite %3</translation>
    </message>
    <message>
        <source>A coluna &quot;%1&quot; não pode preencher o campo &quot;%2&quot;.</source>
        <translation>La columna &quot;%1&quot; no puede rellenar el campo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>As colunas &quot;%1&quot; e &quot;%2&quot; preenchem ambas o campo &quot;%3&quot;.</source>
        <translation>Las columnas &quot;%1&quot; y &quot;%2&quot; rellenan las dos el campo &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Nenhuma coluna tem a identificação das aves (campo &quot;Identificação&quot;).</source>
        <translation>Ninguna columna tiene la identificación de las aves (campo &quot;Identificação&quot;).</translation>
    </message>
    <message>
        <source>falta a identificação</source>
        <translation>falta la identificación</translation>
    </message>
    <message>
        <source>já existe uma ave com esta identificação no Plantel</source>
        <translation>ya hay un ave con esta identificación en el plantel</translation>
    </message>
    <message>
        <source>já existe uma ave com esta identificação no Arquivo</source>
        <translation>ya hay un ave con esta identificación en el archivo</translation>
    </message>
    <message>
        <source>falta a espécie</source>
        <translation>falta la especie</translation>
    </message>
    <message>
        <source>espécie desconhecida: &quot;%1&quot;</source>
        <translation>especie desconocida: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>falta a raça</source>
        <translation>falta la raza</translation>
    </message>
    <message>
        <source>raça desconhecida na espécie %1: &quot;%2&quot;</source>
        <translation>raza desconocida en la especie %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>a identificação tem %1 caracteres e o campo só aceita %2</source>
        <translation>la identificación tiene %1 caracteres y el campo solo admite %2</translation>
    </message>
    <message>
        <source>há linhas recusadas: nada foi importado</source>
        <translation>hay filas rechazadas: no se importó nada</translation>
    </message>
    <message>
        <source>data inválida em %1: &quot;%2&quot; (escreva aaaa/mm/dd, dd/mm/aaaa ou aaaa-mm-dd)</source>
        <translation>fecha no válida en %1: &quot;%2&quot; (escriba aaaa/mm/dd, dd/mm/aaaa o aaaa-mm-dd)</translation>
    </message>
</context>
<context>
    <name>BirdListScreen</name>
    <message>
        <source>Cartões de gaiola…</source>
        <translation>Tarjetas de jaula…</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cartões de gaiola das aves escolhidas</source>
        <translation>Tarjetas de jaula de las aves elegidas</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Tem que seleccionar a espécie do pássaro</source>
        <translation>Tiene que seleccionar la especie del pájaro</translation>
    </message>
    <message>
        <source>Tem que seleccionar a raça do pássaro</source>
        <translation>Tiene que seleccionar la raza del pájaro</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Primeiro tem que gravar o registo!</source>
        <translation>¡Primero tiene que grabar el registro!</translation>
    </message>
    <message>
        <source>Escolha na lista as aves dos cartões.</source>
        <translation>Elija en la lista las aves de las tarjetas.</translation>
    </message>
</context>
<context>
    <name>BirdPhoto</name>
    <message>
        <source>Apagar Imagem</source>
        <translation>Borrar imagen</translation>
    </message>
    <message>
        <source>Carregar Imagem</source>
        <translation>Cargar imagen</translation>
    </message>
</context>
<context>
    <name>BirdSheet</name>
    <message>
        <source>1ª Semana</source>
        <translation>1.ª semana</translation>
    </message>
    <message>
        <source>2ª Semana</source>
        <translation>2.ª semana</translation>
    </message>
    <message>
        <source>3ª Semana</source>
        <translation>3.ª semana</translation>
    </message>
    <message>
        <source>1º Mês</source>
        <translation>1.er mes</translation>
    </message>
    <message>
        <source>6º Mês</source>
        <translation>6.º mes</translation>
    </message>
    <message>
        <source>1º Ano</source>
        <translation>1.er año</translation>
    </message>
    <message>
        <source>A nota de saúde</source>
        <translation>La nota de salud</translation>
    </message>
    <message>
        <source>A ave %1 não está no plantel.</source>
        <translation>El ave %1 no está en el plantel.</translation>
    </message>
    <message>
        <source>A ave %1 foi alterada depois de a página ter sido aberta; nada foi gravado. Veja o que tem agora e volte a fazer a alteração.</source>
        <translation>El ave %1 se modificó después de abrir la página; no se ha grabado nada. Mire lo que tiene ahora y vuelva a hacer el cambio.</translation>
    </message>
    <message>
        <source>anilha %1</source>
        <translation>anilla %1</translation>
    </message>
    <message>
        <source>gaiola %1</source>
        <translation>jaula %1</translation>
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
        <translation>Móvil </translation>
    </message>
</context>
<context>
    <name>BreedingList</name>
    <message>
        <source>Novo Registo</source>
        <translation>Nuevo registro</translation>
    </message>
</context>
<context>
    <name>BreedingStatistics</name>
    <message>
        <source>Infertilidade </source>
        <translation>Infertilidad </translation>
    </message>
    <message>
        <source>Natalidade </source>
        <translation>Natalidad </translation>
    </message>
    <message>
        <source>Crescimento </source>
        <translation>Crecimiento </translation>
    </message>
    <message>
        <source>Negligência </source>
        <translation>Negligencia </translation>
    </message>
    <message>
        <source>Sucesso </source>
        <translation>Éxito </translation>
    </message>
    <message>
        <source>Fertilidade </source>
        <translation>Fertilidad </translation>
    </message>
    <message>
        <source>Adultos</source>
        <translation>Adultos</translation>
    </message>
    <message>
        <source>Nascimentos</source>
        <translation>Nacimientos</translation>
    </message>
    <message>
        <source>Ovos Férteis</source>
        <translation>Huevos fértiles</translation>
    </message>
    <message>
        <source>Ovos Postos</source>
        <translation>Huevos puestos</translation>
    </message>
    <message>
        <source>Fertilidade</source>
        <translation>Fertilidad</translation>
    </message>
</context>
<context>
    <name>Builder</name>
    <message>
        <source>A identificação %1 está em ovos de mais do que uma ninhada (%2): os pais desta ave são dados como desconhecidos.</source>
        <translation>La identificación %1 está en huevos de más de una nidada (%2): los padres de esta ave se dan por desconocidos.</translation>
    </message>
    <message>
        <source>A ave %1 está registada como antepassada de si própria: essa ligação é dada como desconhecida.</source>
        <translation>El ave %1 está registrada como antepasada de sí misma: ese vínculo se da por desconocido.</translation>
    </message>
    <message>
        <source>Ciclo na genealogia: as aves %1 estão registadas como antepassadas umas das outras; as ligações entre elas são dadas como desconhecidas.</source>
        <translation>Ciclo en la genealogía: las aves %1 están registradas como antepasadas unas de otras; los vínculos entre ellas se dan por desconocidos.</translation>
    </message>
</context>
<context>
    <name>CalendarChart</name>
    <message>
        <source>Fertilidade (%)</source>
        <translation>Fertilidad (%)</translation>
    </message>
    <message>
        <source> em </source>
        <translation> en </translation>
    </message>
    <message>
        <source>CALENDÁRIO</source>
        <translation>CALENDARIO</translation>
    </message>
    <message>
        <source>MESES</source>
        <translation>MESES</translation>
    </message>
    <message>
        <source>OVOS</source>
        <translation>HUEVOS</translation>
    </message>
</context>
<context>
    <name>CardLayout</name>
    <message>
        <source>(o cartão tem %1 x %2 mm)</source>
        <translation>(la tarjeta mide %1 x %2 mm)</translation>
    </message>
    <message>
        <source>linha %1: %2 não cabe no cartão %3</source>
        <translation>línea %1: %2 no cabe en la tarjeta %3</translation>
    </message>
    <message>
        <source>a caixa</source>
        <translation>la caja</translation>
    </message>
    <message>
        <source>a linha</source>
        <translation>la línea</translation>
    </message>
    <message>
        <source>o código QR</source>
        <translation>el código QR</translation>
    </message>
</context>
<context>
    <name>CellFormat</name>
    <message>
        <source>O valor &quot;%1&quot; não serve para o campo &quot;%2&quot;: </source>
        <translation>El valor &quot;%1&quot; no sirve para el campo &quot;%2&quot;: </translation>
    </message>
    <message>
        <source>tem de ser um número inteiro.</source>
        <translation>tiene que ser un número entero.</translation>
    </message>
    <message>
        <source>tem de ser um número (com ponto decimal, por exemplo 12.5).</source>
        <translation>tiene que ser un número (con punto decimal, por ejemplo 12.5).</translation>
    </message>
    <message>
        <source>tem de ser um valor em euros (por exemplo 12.50).</source>
        <translation>tiene que ser un importe en euros (por ejemplo 12.50).</translation>
    </message>
    <message>
        <source>tem de ser Sim ou Não.</source>
        <translation>tiene que ser Sí o No.</translation>
    </message>
    <message>
        <source>não é um valor válido.</source>
        <translation>no es un valor válido.</translation>
    </message>
    <message>
        <source>O texto tem %1 caracteres e o campo &quot;%2&quot; só aceita %3.</source>
        <translation>El texto tiene %1 caracteres y el campo &quot;%2&quot; solo admite %3.</translation>
    </message>
    <message>
        <source>não é uma data. Escreva a data na forma aaaa/mm/dd (por exemplo 2024/03/15).</source>
        <translation>no es una fecha. Escriba la fecha en la forma aaaa/mm/dd (por ejemplo 2024/03/15).</translation>
    </message>
</context>
<context>
    <name>ChickCopier</name>
    <message>
        <source>Copiar Registo</source>
        <translation>Copiar registro</translation>
    </message>
    <message>
        <source>Copiar Registo para Plantel ?</source>
        <translation>¿Copiar el registro al plantel?</translation>
    </message>
</context>
<context>
    <name>ChickCopy</name>
    <message>
        <source>A linha do ovo %1 da ninhada %2 não existe ou não tem Identificação.</source>
        <translation>La fila del huevo %1 de la nidada %2 no existe o no tiene identificación.</translation>
    </message>
    <message>
        <source>A linha do ovo %1 da ninhada %2 não existe.</source>
        <translation>La fila del huevo %1 de la nidada %2 no existe.</translation>
    </message>
</context>
<context>
    <name>ClutchCommands</name>
    <message>
        <source>Tem que seleccionar a gaiola de criação.</source>
        <translation>Tiene que seleccionar la jaula de cría.</translation>
    </message>
    <message>
        <source>Não pode inserir registos num ano anterior!</source>
        <translation>¡No puede añadir registros en un año anterior!</translation>
    </message>
    <message>
        <source>Têm que definir um prefixo para esta espécie</source>
        <translation>Tiene que definir un prefijo para esta especie</translation>
    </message>
    <message>
        <source>A espécie %1 já tem %2 ninhadas em %3: não pode criar mais este ano.</source>
        <translation>La especie %1 ya tiene %2 nidadas en %3: no se pueden crear más este año.</translation>
    </message>
    <message>
        <source>Tem certeza que deseja apagar a ninhada </source>
        <translation>¿Está seguro de que desea borrar la nidada </translation>
    </message>
    <message>
        <source>Apagar ninhada!</source>
        <translation>¡Borrar nidada!</translation>
    </message>
</context>
<context>
    <name>ClutchHeader</name>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Gaiola:</source>
        <translation>Jaula:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Observações:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>Criações</source>
        <translation>Crías</translation>
    </message>
    <message>
        <source>As ninhadas não puderam ser lidas.</source>
        <translation>No se pudieron leer las nidadas.</translation>
    </message>
</context>
<context>
    <name>ClutchRemoval</name>
    <message>
        <source>O ovo Nrº. %1 da ninhada %2 tem a ave %3 no Plantel ou no Arquivo: não pode ser apagado.</source>
        <translation>El huevo n.º %1 de la nidada %2 tiene el ave %3 en el plantel o en el archivo: no se puede borrar.</translation>
    </message>
    <message>
        <source>A ninhada %1 tem aves no Plantel ou no Arquivo: %2</source>
        <translation>La nidada %1 tiene aves en el plantel o en el archivo: %2</translation>
    </message>
    <message>
        <source>A ninhada %1 já não existe.</source>
        <translation>La nidada %1 ya no existe.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>falta o idioma depois de --lang (aceites: %1)</source>
        <translation>falta el idioma después de --lang (admitidos: %1)</translation>
    </message>
    <message>
        <source>idioma desconhecido: &quot;%1&quot; (aceites: %2)</source>
        <translation>idioma desconocido: &quot;%1&quot; (admitidos: %2)</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>só se abre uma base de dados de cada vez (&quot;%1&quot; e &quot;%2&quot;)</source>
        <translation>solo se abre una base de datos cada vez (&quot;%1&quot; y &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>o nome da base de dados está vazio</source>
        <translation>el nombre de la base de datos está vacío</translation>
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
        <translation>Uso: nidoteca [--lang pt|en|es] [ARCHIVO.db]
Nidoteca: los registros de un aviario (plantel y archivo, registro de crías,
genealogía, estadísticas, listados y tablas).

  ARCHIVO.db      abre esta base de datos en lugar de la habitual
  --lang IDIOMA   el idioma de esta vez: pt (portugués), en (inglés), es (español)
  -h, --help      muestra esta ayuda
  -v, --version   muestra la versión

Las carpetas en uso (base de datos, imágenes, copias, listados) y por qué:
  nidoteca-admin where
</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: </source>
        <translation>No se pudo abrir la base de datos &quot;%1&quot;: </translation>
    </message>
    <message>
        <source>unable to open database file (o nome do ficheiro não é texto UTF-8 válido)</source>
        <translation>unable to open database file (el nombre del archivo no es texto UTF-8 válido)</translation>
    </message>
    <message>
        <source>unable to open database file (é uma pasta, não um ficheiro)</source>
        <translation>unable to open database file (es una carpeta, no un archivo)</translation>
    </message>
    <message>
        <source>unable to open database file (o ficheiro não existe)</source>
        <translation>unable to open database file (el archivo no existe)</translation>
    </message>
    <message>
        <source>attempt to write a readonly database (o ficheiro é só de leitura)</source>
        <translation>attempt to write a readonly database (el archivo es de solo lectura)</translation>
    </message>
    <message>
        <source>attempt to write a readonly database (o ficheiro é só de leitura e tem alterações por gravar no ficheiro -wal)</source>
        <translation>attempt to write a readonly database (el archivo es de solo lectura y tiene cambios sin grabar en el archivo -wal)</translation>
    </message>
    <message>
        <source>journal_mode WAL recusado (%1)</source>
        <translation>journal_mode WAL rechazado (%1)</translation>
    </message>
    <message>
        <source>query_only recusado</source>
        <translation>query_only rechazado</translation>
    </message>
</context>
<context>
    <name>CoupleBar</name>
    <message>
        <source>Descendência prevista</source>
        <translation>Descendencia prevista</translation>
    </message>
    <message>
        <source>A calculadora genética com este casal</source>
        <translation>La calculadora genética con esta pareja</translation>
    </message>
    <message>
        <source>Cartão de gaiola</source>
        <translation>Tarjeta de jaula</translation>
    </message>
    <message>
        <source>Imprimir o cartão de gaiola desta ninhada</source>
        <translation>Imprimir la tarjeta de jaula de esta nidada</translation>
    </message>
    <message>
        <source>Coeficiente de consanguinidade das crias deste casal, por todas as gerações</source>
        <translation>Coeficiente de consanguinidad de las crías de esta pareja, en todas las generaciones</translation>
    </message>
</context>
<context>
    <name>CoupleTable</name>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Raça do macho</source>
        <translation>Raza del macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Raça da fêmea</source>
        <translation>Raza de la hembra</translation>
    </message>
    <message>
        <source>F das crias</source>
        <translation>F de las crías</translation>
    </message>
    <message>
        <source>Ovos do macho</source>
        <translation>Huevos del macho</translation>
    </message>
    <message>
        <source>Eclosão do macho</source>
        <translation>Eclosión del macho</translation>
    </message>
    <message>
        <source>Criação do macho</source>
        <translation>Cría del macho</translation>
    </message>
    <message>
        <source>Ovos da fêmea</source>
        <translation>Huevos de la hembra</translation>
    </message>
    <message>
        <source>Eclosão da fêmea</source>
        <translation>Eclosión de la hembra</translation>
    </message>
    <message>
        <source>Criação da fêmea</source>
        <translation>Cría de la hembra</translation>
    </message>
</context>
<context>
    <name>CrossCalculator</name>
    <message>
        <source>A descendência deste casal tem mais de %1 classes de crias (%2 genes autossómicos com mais de um resultado e %3 genes ligados ao sexo em jogo): são demais para calcular. Reduza os genes em jogo, por exemplo deixando em N os que não interessam a este casal.</source>
        <translation>La descendencia de esta pareja tiene más de %1 clases de crías (%2 genes autosómicos con más de un resultado y %3 genes ligados al sexo en juego): son demasiadas para calcular. Reduzca los genes en juego, por ejemplo dejando en N los que no interesan a esta pareja.</translation>
    </message>
    <message>
        <source>Há genes ligados ao sexo demais em jogo (%1; no máximo %2).</source>
        <translation>Hay demasiados genes ligados al sexo en juego (%1; como máximo %2).</translation>
    </message>
    <message>
        <source>O macho é portador de genes ligados ao sexo demais (%1; no máximo %2).</source>
        <translation>El macho es portador de demasiados genes ligados al sexo (%1; como máximo %2).</translation>
    </message>
    <message>
        <source>Um cruzamento precisa de um macho e de uma fêmea.</source>
        <translation>Un cruce necesita un macho y una hembra.</translation>
    </message>
    <message>
        <source>A descendência deste casal tem fracções grandes demais para serem calculadas exactamente: reduza o número de genes ligados ao sexo em jogo.</source>
        <translation>La descendencia de esta pareja tiene fracciones demasiado grandes para calcularlas con exactitud: reduzca el número de genes ligados al sexo en juego.</translation>
    </message>
</context>
<context>
    <name>CrossPhenotype</name>
    <message>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <source> (SF ou DF, iguais à vista)</source>
        <translation> (SF o DF, iguales a la vista)</translation>
    </message>
    <message>
        <source> portador de </source>
        <translation> portador de </translation>
    </message>
    <message>
        <source> portadora de </source>
        <translation> portadora de </translation>
    </message>
</context>
<context>
    <name>CrossResultModel</name>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Probabilidade</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Percentagem</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Genótipo</source>
        <translation>Genotipo</translation>
    </message>
    <message>
        <source>Fenótipo</source>
        <translation>Fenotipo</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>não foi possível escrever o ficheiro: %1</source>
        <translation>no se pudo escribir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>DataSources</name>
    <message>
        <source>A origem de dados &quot;%1&quot; não está registada.</source>
        <translation>El origen de datos &quot;%1&quot; no está registrado.</translation>
    </message>
    <message>
        <source>A origem de dados &quot;%1&quot; usa um controlador desconhecido (%2).</source>
        <translation>El origen de datos &quot;%1&quot; usa un controlador desconocido (%2).</translation>
    </message>
</context>
<context>
    <name>DatabaseFiles</name>
    <message>
        <source>&quot;%1&quot; é uma ligação que não leva a lado nenhum</source>
        <translation>&quot;%1&quot; es un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é um ficheiro, não uma pasta</source>
        <translation>&quot;%1&quot; es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; está num disco só de leitura</source>
        <translation>&quot;%1&quot; está en un disco de solo lectura</translation>
    </message>
    <message>
        <source>sem permissão para escrever na pasta &quot;%1&quot;</source>
        <translation>sin permiso para escribir en la carpeta &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DatabaseImport</name>
    <message>
        <source>Importar base de dados</source>
        <translation>Importar base de datos</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; vai ser copiada para &quot;%2&quot;, no lugar da base de dados atual, que fica guardada na pasta das cópias. O ficheiro escolhido fica como está.

Todas as janelas abertas são fechadas. Continuar?</source>
        <translation>La base de datos &quot;%1&quot; se copiará en &quot;%2&quot;, en lugar de la base de datos actual, que queda guardada en la carpeta de copias. El archivo elegido queda como está.

Se cierran todas las ventanas abiertas. ¿Continuar?</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; foi importada.</source>
        <translation>La base de datos &quot;%1&quot; se importó.</translation>
    </message>
    <message>
        <source>
A base de dados anterior ficou guardada em &quot;%1&quot;.</source>
        <translation>
La base de datos anterior quedó guardada en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bases de dados do Nidoteca (*.db);;Todos os ficheiros (*)</source>
        <translation>Bases de datos de Nidoteca (*.db);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>DateBox</name>
    <message>
        <source>Sem data quando desmarcado</source>
        <translation>Sin fecha cuando está desmarcado</translation>
    </message>
    <message>
        <source>aaaa/mm/dd</source>
        <translation>aaaa/mm/dd</translation>
    </message>
</context>
<context>
    <name>DateDropBox</name>
    <message>
        <source>aaaa/mm/dd</source>
        <translation>aaaa/mm/dd</translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <source>é uma pasta, não um ficheiro</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>o ficheiro não existe e não pode ser criado: %1</source>
        <translation>el archivo no existe y no se puede crear: %1</translation>
    </message>
    <message>
        <source>Base de dados só para leitura: %1; nada do que mudar é gravado (%2)</source>
        <translation>Base de datos de solo lectura: %1; nada de lo que cambie se graba (%2)</translation>
    </message>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: o ficheiro não tem nenhuma tabela (está vazio ou por acabar)</source>
        <translation>No se pudo abrir la base de datos &quot;%1&quot;: el archivo no tiene ninguna tabla (está vacío o sin terminar)</translation>
    </message>
    <message>
        <source>A base de dados não está aberta.</source>
        <translation>La base de datos no está abierta.</translation>
    </message>
    <message>
        <source>o ficheiro não existe</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>sem permissão para ler o ficheiro</source>
        <translation>sin permiso para leer el archivo</translation>
    </message>
    <message>
        <source>sem permissão para escrever na pasta do ficheiro</source>
        <translation>sin permiso para escribir en la carpeta del archivo</translation>
    </message>
    <message>
        <source>palavra-passe errada ou o ficheiro não é uma base de dados</source>
        <translation>contraseña errónea o el archivo no es una base de datos</translation>
    </message>
    <message>
        <source>sem permissão para escrever no ficheiro</source>
        <translation>sin permiso para escribir en el archivo</translation>
    </message>
    <message>
        <source>o ficheiro está em uso por outro programa</source>
        <translation>el archivo está en uso por otro programa</translation>
    </message>
    <message>
        <source>o ficheiro está vazio</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>o disco está cheio</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>Base de dados não aberta: %1 (%2)</source>
        <translation>Base de datos no abierta: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DbError</name>
    <message>
        <source> (o disco está cheio)</source>
        <translation> (el disco está lleno)</translation>
    </message>
</context>
<context>
    <name>EggLineEdits</name>
    <message>
        <source>A ninhada %1 não existe.</source>
        <translation>La nidada %1 no existe.</translation>
    </message>
    <message>
        <source>%1 tem mais de %2 caracteres.</source>
        <translation>%1 tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <source>%1 tem um carácter invisível ou de controlo.</source>
        <translation>%1 tiene un carácter invisible o de control.</translation>
    </message>
    <message>
        <source>A anilha</source>
        <translation>La anilla</translation>
    </message>
    <message>
        <source>A identificação</source>
        <translation>La identificación</translation>
    </message>
    <message>
        <source>O ovo %1 da ninhada %2 não existe.</source>
        <translation>El huevo %1 de la nidada %2 no existe.</translation>
    </message>
    <message>
        <source>O ovo %1 da ninhada %2 foi alterado depois de a página ter sido aberta; nada foi gravado. Veja o que tem agora e volte a fazer a alteração.</source>
        <translation>El huevo %1 de la nidada %2 se modificó después de abrir la página; no se ha grabado nada. Mire lo que tiene ahora y vuelva a hacer el cambio.</translation>
    </message>
    <message>
        <source>O estado do ovo não existe na tabela de estados.</source>
        <translation>El estado del huevo no existe en la tabla de estados.</translation>
    </message>
</context>
<context>
    <name>EggLines</name>
    <message>
        <source>Apagar!</source>
        <translation>¡Borrar!</translation>
    </message>
    <message>
        <source>Tem que eliminar os últimos ovos!</source>
        <translation>¡Tiene que eliminar los últimos huevos!</translation>
    </message>
    <message>
        <source>Tem a certeza que deseja apagar o Ovo Nrº. </source>
        <translation>¿Está seguro de que desea borrar el huevo n.º </translation>
    </message>
    <message>
        <source>O ovo %1 da ninhada %2 foi alterado no telemóvel depois de ter sido lido aqui; nada foi gravado. A grelha mostra agora o que o ovo tem: volte a fazer a alteração.</source>
        <translation>El huevo %1 de la nidada %2 se modificó en el móvil después de leerse aquí; no se ha grabado nada. La cuadrícula muestra ahora lo que tiene el huevo: vuelva a hacer el cambio.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>a pasta &quot;%1&quot; não existe</source>
        <translation>la carpeta &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>o ficheiro &quot;%1&quot; não existe</source>
        <translation>el archivo &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>não foi possível ler o ficheiro &quot;%1&quot;: %2</source>
        <translation>no se pudo leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não é um ficheiro</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>não foi possível ler os dados do criador: %1</source>
        <translation>no se pudieron leer los datos del criador: %1</translation>
    </message>
    <message>
        <source>%1 cartões por folha não é uma das escolhas (1, 4, 6 ou 8)</source>
        <translation>%1 tarjetas por hoja no es una de las opciones (1, 4, 6 u 8)</translation>
    </message>
</context>
<context>
    <name>FieldCaptions</name>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Anilha</source>
        <translation>Anilla</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Data de Nascimento</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Data da Morte</source>
        <translation>Fecha de muerte</translation>
    </message>
    <message>
        <source>Entrada: Data</source>
        <translation>Entrada: Fecha</translation>
    </message>
    <message>
        <source>Entrada: Método de Aquisição</source>
        <translation>Entrada: Método de adquisición</translation>
    </message>
    <message>
        <source>Entrada: Preço</source>
        <translation>Entrada: Precio</translation>
    </message>
    <message>
        <source>Entrada: Fornecedor (código do contacto)</source>
        <translation>Entrada: Proveedor (código del contacto)</translation>
    </message>
    <message>
        <source>Saída: Data</source>
        <translation>Salida: Fecha</translation>
    </message>
    <message>
        <source>Saída: Tipo de Saída</source>
        <translation>Salida: Tipo de salida</translation>
    </message>
    <message>
        <source>Saída: Preço</source>
        <translation>Salida: Precio</translation>
    </message>
    <message>
        <source>Saída: Cliente (código do contacto)</source>
        <translation>Salida: Cliente (código del contacto)</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Cría</translation>
    </message>
    <message>
        <source>Gaiola</source>
        <translation>Jaula</translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation>Nidada</translation>
    </message>
    <message>
        <source>Valor Estimado</source>
        <translation>Valor estimado</translation>
    </message>
    <message>
        <source>CITES</source>
        <translation>CITES</translation>
    </message>
    <message>
        <source>Peso: 1ª Semana</source>
        <translation>Peso: 1.ª semana</translation>
    </message>
    <message>
        <source>Peso: 2ª Semana</source>
        <translation>Peso: 2.ª semana</translation>
    </message>
    <message>
        <source>Peso: 3ª Semana</source>
        <translation>Peso: 3.ª semana</translation>
    </message>
    <message>
        <source>Peso: 1º Mês</source>
        <translation>Peso: 1.er mes</translation>
    </message>
    <message>
        <source>Peso: 6º Mês</source>
        <translation>Peso: 6.º mes</translation>
    </message>
    <message>
        <source>Peso: 1º Ano</source>
        <translation>Peso: 1.er año</translation>
    </message>
    <message>
        <source>Saúde: Problemas no Nascimento</source>
        <translation>Salud: Problemas al nacer</translation>
    </message>
    <message>
        <source>Saúde: Problemas de Crescimento</source>
        <translation>Salud: Problemas de crecimiento</translation>
    </message>
    <message>
        <source>Saúde: Criação</source>
        <translation>Salud: Cría</translation>
    </message>
    <message>
        <source>Saúde: Tratamentos</source>
        <translation>Salud: Tratamientos</translation>
    </message>
    <message>
        <source>Saúde: Causa de Morte</source>
        <translation>Salud: Causa de la muerte</translation>
    </message>
    <message>
        <source>Saúde: Comentários</source>
        <translation>Salud: Comentarios</translation>
    </message>
</context>
<context>
    <name>FieldFormat</name>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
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
        <translation>Var. fertilidad</translation>
    </message>
    <message>
        <source>Var. eclosão</source>
        <translation>Var. eclosión</translation>
    </message>
    <message>
        <source>Var. criação</source>
        <translation>Var. cría</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>(o corpo da página tem %1 x %2 mm)</source>
        <translation>(el cuerpo de la página mide %1 x %2 mm)</translation>
    </message>
    <message>
        <source>linha %1: a caixa não cabe na página %2</source>
        <translation>línea %1: la caja no cabe en la página %2</translation>
    </message>
    <message>
        <source>linha %1: a linha não cabe na página %2</source>
        <translation>línea %1: la línea no cabe en la página %2</translation>
    </message>
    <message>
        <source>linha %1: o código QR não cabe na página %2</source>
        <translation>línea %1: el código QR no cabe en la página %2</translation>
    </message>
</context>
<context>
    <name>GeneticsEditor</name>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Carregar genes conhecidos</source>
        <translation>Cargar genes conocidos</translation>
    </message>
    <message>
        <source>Acrescenta as mutações conhecidas da espécie que faltam na tabela; os genes que já lá estão não mudam</source>
        <translation>Añade las mutaciones conocidas de la especie que faltan en la tabla; los genes que ya están no cambian</translation>
    </message>
    <message>
        <source>Genes ligados entre si: recombinação em % (0 a 50)</source>
        <translation>Genes ligados entre sí: recombinación en % (0 a 50)</translation>
    </message>
    <message>
        <source>Escolha primeiro a espécie.</source>
        <translation>Elija primero la especie.</translation>
    </message>
    <message>
        <source>Genes acrescentados: %1. Genes que já existiam: %2.</source>
        <translation>Genes añadidos: %1. Genes que ya existían: %2.</translation>
    </message>
    <message>
        <source> Pares de genes ligados acrescentados: %1.</source>
        <translation> Pares de genes ligados añadidos: %1.</translation>
    </message>
</context>
<context>
    <name>Genotype</name>
    <message>
        <source>recessivo</source>
        <translation>recesivo</translation>
    </message>
    <message>
        <source>semidominante</source>
        <translation>semidominante</translation>
    </message>
    <message>
        <source>dominante</source>
        <translation>dominante</translation>
    </message>
    <message>
        <source>ligado ao sexo</source>
        <translation>ligado al sexo</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Os genes da ave não correspondem aos da espécie %1.</source>
        <translation>Los genes del ave no corresponden a los de la especie %1.</translation>
    </message>
    <message>
        <source>Uma fêmea não pode ser portadora do gene ligado ao sexo %1 (%2): tem um só cromossoma Z, e o gene vê-se (V) ou não está lá (N).</source>
        <translation>Una hembra no puede ser portadora del gen ligado al sexo %1 (%2): tiene un solo cromosoma Z, y el gen se ve (V) o no está (N).</translation>
    </message>
    <message>
        <source>O gene %1 (%2) é %3: o estado %4 não lhe serve (estados possíveis: %5).</source>
        <translation>El gen %1 (%2) es %3: el estado %4 no le sirve (estados posibles: %5).</translation>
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
        <translation>P - portador</translation>
    </message>
    <message>
        <source>P - portadora</source>
        <translation>P - portadora</translation>
    </message>
    <message>
        <source>V - visual</source>
        <translation>V - visual</translation>
    </message>
    <message>
        <source>SF - fator simples</source>
        <translation>SF - factor simple</translation>
    </message>
    <message>
        <source>DF - fator duplo</source>
        <translation>DF - factor doble</translation>
    </message>
    <message>
        <source>Gene</source>
        <translation>Gen</translation>
    </message>
    <message>
        <source>Herança</source>
        <translation>Herencia</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>O cromossoma Z do macho que traz o gene</source>
        <translation>El cromosoma Z del macho que lleva el gen</translation>
    </message>
    <message>
        <source>A espécie ainda não tem genes nas tabelas de genética.</source>
        <translation>La especie aún no tiene genes en las tablas de genética.</translation>
    </message>
</context>
<context>
    <name>GenotypeText</name>
    <message>
        <source>gene ligado ao sexo</source>
        <translation>gen ligado al sexo</translation>
    </message>
    <message>
        <source>gene</source>
        <translation>gen</translation>
    </message>
    <message>
        <source>%1 desconhecido na espécie %2: &quot;%3&quot; (%4).</source>
        <translation>%1 desconocido en la especie %2: &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>a espécie não tem nenhum</source>
        <translation>la especie no tiene ninguno</translation>
    </message>
    <message>
        <source>conhecidos: </source>
        <translation>conocidos: </translation>
    </message>
    <message>
        <source>Em &quot;%1&quot; falta o que traz um dos cromossomas Z (&quot;-&quot; quando não traz nenhum gene).</source>
        <translation>En &quot;%1&quot; falta lo que lleva uno de los cromosomas Z (&quot;-&quot; cuando no lleva ningún gen).</translation>
    </message>
    <message>
        <source>Em &quot;%1&quot; há um &quot;+&quot; sem gene.</source>
        <translation>En &quot;%1&quot; hay un &quot;+&quot; sin gen.</translation>
    </message>
    <message>
        <source>Em &quot;%1&quot;: o gene %2 não é ligado ao sexo e não pode ser dado por cromossoma Z; dê-o como %2=ESTADO.</source>
        <translation>En &quot;%1&quot;: el gen %2 no está ligado al sexo y no se puede dar por cromosoma Z; délo como %2=ESTADO.</translation>
    </message>
    <message>
        <source>Em &quot;%1&quot; o gene %2 aparece duas vezes no mesmo cromossoma.</source>
        <translation>En &quot;%1&quot; el gen %2 aparece dos veces en el mismo cromosoma.</translation>
    </message>
    <message>
        <source>A lista de genes &quot;%1&quot; tem um item vazio (vírgulas a mais?).</source>
        <translation>La lista de genes &quot;%1&quot; tiene un elemento vacío (¿comas de más?).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é CÓDIGO=ESTADO nem Z=A/B.</source>
        <translation>&quot;%1&quot; no es CÓDIGO=ESTADO ni Z=A/B.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: uma fêmea tem um só cromossoma Z; dê os seus genes ligados ao sexo como CÓDIGO=V.</source>
        <translation>&quot;%1&quot;: una hembra tiene un solo cromosoma Z; dé sus genes ligados al sexo como CÓDIGO=V.</translation>
    </message>
    <message>
        <source>O item Z=A/B foi dado mais de uma vez.</source>
        <translation>El elemento Z=A/B se dio más de una vez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; deve ser Z=A/B: os genes de cada cromossoma Z, separados por &quot;/&quot; (por exemplo Z=CN+IN/- ou Z=CN/IN).</source>
        <translation>&quot;%1&quot; debe ser Z=A/B: los genes de cada cromosoma Z, separados por &quot;/&quot; (por ejemplo Z=CN+IN/- o Z=CN/IN).</translation>
    </message>
    <message>
        <source>O gene %1 foi dado mais de uma vez.</source>
        <translation>El gen %1 se dio más de una vez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: o estado &quot;%2&quot; não existe (estados: N, P, V, SF, DF).</source>
        <translation>&quot;%1&quot;: el estado &quot;%2&quot; no existe (estados: N, P, V, SF, DF).</translation>
    </message>
    <message>
        <source>O macho é portador de %1 genes ligados ao sexo: diga em que cromossoma Z está cada um com um item Z=A/B (por exemplo Z=%2/- se estão juntos, ou Z=%3 se estão um em cada).</source>
        <translation>El macho es portador de %1 genes ligados al sexo: diga en qué cromosoma Z está cada uno con un elemento Z=A/B (por ejemplo Z=%2/- si están juntos, o Z=%3 si hay uno en cada uno).</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Exportar para uma folha de cálculo</source>
        <translation>Exportar a una hoja de cálculo</translation>
    </message>
</context>
<context>
    <name>GridRowEditor</name>
    <message>
        <source>Deseja apagar o registo seleccionado?</source>
        <translation>¿Desea borrar el registro seleccionado?</translation>
    </message>
    <message>
        <source>Deseja apagar os %1 registos seleccionados?</source>
        <translation>¿Desea borrar los %1 registros seleccionados?</translation>
    </message>
</context>
<context>
    <name>HatchDate</name>
    <message>
        <source>Formato da Data Errado!</source>
        <translation>¡Formato de fecha erróneo!</translation>
    </message>
    <message>
        <source>Tem que definir o qual o ovo de ínicio de choco na TABELA DE ESPÉCIES.</source>
        <translation>Tiene que definir el huevo de inicio de incubación en la TABLA DE ESPECIES.</translation>
    </message>
    <message>
        <source>Tem que definir o período de incubação (em dias) na TABELA DE ESPÉCIES.</source>
        <translation>Tiene que definir el período de incubación (en días) en la TABLA DE ESPECIES.</translation>
    </message>
    <message>
        <source>Tem que definir o qual o intervalo (em dias) entre a postura de ovos na TABELA DE ESPÉCIES.</source>
        <translation>Tiene que definir el intervalo (en días) entre la puesta de huevos en la TABLA DE ESPECIES.</translation>
    </message>
</context>
<context>
    <name>HealthPanel</name>
    <message>
        <source>Problemas no Nascimento:</source>
        <translation>Problemas al nacer:</translation>
    </message>
    <message>
        <source>Problemas de Crescimento:</source>
        <translation>Problemas de crecimiento:</translation>
    </message>
    <message>
        <source>Tratamentos:</source>
        <translation>Tratamientos:</translation>
    </message>
    <message>
        <source>Criação:</source>
        <translation>Cría:</translation>
    </message>
    <message>
        <source>Comentários:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Causa de Morte:</source>
        <translation>Causa de la muerte:</translation>
    </message>
    <message>
        <source>1ª Semana</source>
        <translation>1.ª semana</translation>
    </message>
    <message>
        <source>2ª Semana</source>
        <translation>2.ª semana</translation>
    </message>
    <message>
        <source>3ª Semana</source>
        <translation>3.ª semana</translation>
    </message>
    <message>
        <source>1º Mês</source>
        <translation>1.er mes</translation>
    </message>
    <message>
        <source>6º Mês</source>
        <translation>6.º mes</translation>
    </message>
    <message>
        <source>1º Ano</source>
        <translation>1.er año</translation>
    </message>
    <message>
        <source>Saúde</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Peso:</source>
        <translation>Peso:</translation>
    </message>
</context>
<context>
    <name>InbreedingField</name>
    <message>
        <source>Coeficiente de consanguinidade (F) da ave, por todas as gerações do registo de criações</source>
        <translation>Coeficiente de consanguinidad (F) del ave, en todas las generaciones del registro de crías</translation>
    </message>
</context>
<context>
    <name>Kinship</name>
    <message>
        <source>A ave &quot;%1&quot; não pode ser o macho e a fêmea do casal.</source>
        <translation>El ave &quot;%1&quot; no puede ser el macho y la hembra de la pareja.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot;, dada como macho, é uma fêmea.</source>
        <translation>El ave &quot;%1&quot;, dada como macho, es una hembra.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot;, dada como fêmea, é um macho.</source>
        <translation>El ave &quot;%1&quot;, dada como hembra, es un macho.</translation>
    </message>
    <message>
        <source>Indique primeiro o macho e depois a fêmea.</source>
        <translation>Indique primero el macho y después la hembra.</translation>
    </message>
</context>
<context>
    <name>ListLayout</name>
    <message>
        <source> (continuação)</source>
        <translation> (continuación)</translation>
    </message>
</context>
<context>
    <name>MutationCatalogue</name>
    <message>
        <source>A espécie &quot;%1&quot; não está na tabela de espécies.</source>
        <translation>La especie &quot;%1&quot; no está en la tabla de especies.</translation>
    </message>
    <message>
        <source>Não há genes conhecidos para a espécie &quot;%1&quot;: o catálogo tem %2.</source>
        <translation>No hay genes conocidos para la especie &quot;%1&quot;: el catálogo tiene %2.</translation>
    </message>
</context>
<context>
    <name>MutationTables</name>
    <message>
        <source>Espécie desconhecida: &quot;%1&quot; (espécies: %2).</source>
        <translation>Especie desconocida: &quot;%1&quot; (especies: %2).</translation>
    </message>
    <message>
        <source>CodGene1 e CodGene2 devem ser dois genes diferentes.</source>
        <translation>CodGene1 y CodGene2 deben ser dos genes distintos.</translation>
    </message>
    <message>
        <source>O gene %1 não é um gene ligado ao sexo da espécie %2.</source>
        <translation>El gen %1 no es un gen ligado al sexo de la especie %2.</translation>
    </message>
    <message>
        <source>A recombinação é uma percentagem de 0 a 50 (50: os genes separam-se como se não estivessem ligados).</source>
        <translation>La recombinación es un porcentaje de 0 a 50 (50: los genes se separan como si no estuvieran ligados).</translation>
    </message>
</context>
<context>
    <name>NewDatabase</name>
    <message>
        <source>Não é possível criar a base de dados &quot;%1&quot; sem palavra-passe: a definição DatabasePassword está vazia, e a base de dados ficaria por cifrar.</source>
        <translation>No se puede crear la base de datos &quot;%1&quot; sin contraseña: el ajuste DatabasePassword está vacío, y la base de datos quedaría sin cifrar.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: unable to open database file (o nome do ficheiro não é texto UTF-8 válido)</source>
        <translation>No se pudo abrir la base de datos &quot;%1&quot;: unable to open database file (el nombre del archivo no es texto UTF-8 válido)</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; já existe.</source>
        <translation>El archivo &quot;%1&quot; ya existe.</translation>
    </message>
    <message>
        <source>Não foi possível criar a base de dados &quot;%1&quot;: a pasta não aceita ficheiros novos.</source>
        <translation>No se pudo crear la base de datos &quot;%1&quot;: la carpeta no admite archivos nuevos.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; já foi concluída.</source>
        <translation>La base de datos &quot;%1&quot; ya se completó.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; ainda está a ser usada.</source>
        <translation>La base de datos &quot;%1&quot; todavía está en uso.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a base de dados &quot;%1&quot;.</source>
        <translation>No se pudo completar la base de datos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar a base de dados &quot;%1&quot; no disco.</source>
        <translation>No se pudo grabar la base de datos &quot;%1&quot; en el disco.</translation>
    </message>
    <message>
        <source>Não foi possível pôr a base de dados no lugar de &quot;%1&quot;: %2</source>
        <translation>No se pudo poner la base de datos en lugar de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o ficheiro já existe</source>
        <translation>el archivo ya existe</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Gravado: %1</source>
        <translation>Grabado: %1</translation>
    </message>
    <message>
        <source>Impresso no ficheiro %1</source>
        <translation>Impreso en el archivo %1</translation>
    </message>
    <message>
        <source>Enviado para a impressora %1</source>
        <translation>Enviado a la impresora %1</translation>
    </message>
</context>
<context>
    <name>ODBC</name>
    <message>
        <source>Create Failed</source>
        <translation>Error al crear</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>é uma pasta</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>é um dispositivo</source>
        <translation>es un dispositivo</translation>
    </message>
    <message>
        <source>é um pipe (FIFO)</source>
        <translation>es una tubería (FIFO)</translation>
    </message>
    <message>
        <source>é um socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>não é um ficheiro comum</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; não é escrito: %2.</source>
        <translation>El archivo &quot;%1&quot; no se escribe: %2.</translation>
    </message>
    <message>
        <source>, não um ficheiro comum</source>
        <translation>, no un archivo normal</translation>
    </message>
    <message>
        <source>é a base de dados &quot;%1&quot; (ou um ficheiro dela) e não é substituído</source>
        <translation>es la base de datos &quot;%1&quot; (o un archivo de ella) y no se sustituye</translation>
    </message>
    <message>
        <source>está na pasta das cópias de segurança &quot;%1&quot;, que só o programa escreve</source>
        <translation>está en la carpeta de copias de seguridad &quot;%1&quot;, que solo escribe el programa</translation>
    </message>
    <message>
        <source>é o ficheiro &quot;%1&quot;, que está a ser lido</source>
        <translation>es el archivo &quot;%1&quot;, que se está leyendo</translation>
    </message>
    <message>
        <source>está na pasta dos modelos de listagem &quot;%1&quot;</source>
        <translation>está en la carpeta de plantillas de listados &quot;%1&quot;</translation>
    </message>
    <message>
        <source>está na pasta das definições do programa &quot;%1&quot;</source>
        <translation>está en la carpeta de ajustes del programa &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Impresso em </source>
        <translation>Impreso el </translation>
    </message>
</context>
<context>
    <name>PagePainter</name>
    <message>
        <source>não foi possível escrever o ficheiro &quot;%1&quot;: %2</source>
        <translation>no se pudo escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o PDF não pôde ser composto</source>
        <translation>no se pudo componer el PDF</translation>
    </message>
</context>
<context>
    <name>PairPlanDocument</name>
    <message>
        <source>Pai</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Mãe</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Genealogia do macho</source>
        <translation>Genealogía del macho</translation>
    </message>
    <message>
        <source>Genealogia da fêmea</source>
        <translation>Genealogía de la hembra</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Planeador de casais&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Planificador de parejas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Espécie: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Macho: &lt;b&gt;%2&lt;/b&gt; &amp;nbsp;&amp;nbsp; Fêmea: &lt;b&gt;%3&lt;/b&gt;&lt;br/&gt;Gerações: %4 &amp;nbsp;&amp;nbsp; %5&lt;/p&gt;</source>
        <translation>&lt;p&gt;Especie: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Macho: &lt;b&gt;%2&lt;/b&gt; &amp;nbsp;&amp;nbsp; Hembra: &lt;b&gt;%3&lt;/b&gt;&lt;br/&gt;Generaciones: %4 &amp;nbsp;&amp;nbsp; %5&lt;/p&gt;</translation>
    </message>
    <message>
        <source>todas</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:20pt&quot;&gt;F das crias: &lt;b&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:20pt&quot;&gt;F de las crías: &lt;b&gt;&lt;span style=&quot;color:%1&quot;&gt;%2&lt;/span&gt;&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;O macho e a fêmea não têm antepassados comuns conhecidos.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El macho y la hembra no tienen antepasados comunes conocidos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Antepassados comuns&lt;/h3&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;Antepassado comum&lt;/th&gt;&lt;th&gt;Gerações (macho)&lt;/th&gt;&lt;th&gt;Gerações (fêmea)&lt;/th&gt;&lt;th&gt;Contribuição&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;h3&gt;Antepasados comunes&lt;/h3&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;Antepasado común&lt;/th&gt;&lt;th&gt;Generaciones (macho)&lt;/th&gt;&lt;th&gt;Generaciones (hembra)&lt;/th&gt;&lt;th&gt;Contribución&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
</context>
<context>
    <name>PedigreeTree</name>
    <message>
        <source>Antepassado comum do macho e da fêmea</source>
        <translation>Antepasado común del macho y de la hembra</translation>
    </message>
    <message>
        <source>Só conhecida pelo registo de criações</source>
        <translation>Conocida solo por el registro de crías</translation>
    </message>
    <message>
        <source>Pai</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Mãe</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>: desconhecido</source>
        <translation>: desconocido</translation>
    </message>
</context>
<context>
    <name>PhonePages</name>
    <message>
        <source>Não há ovos por saber.</source>
        <translation>No hay huevos pendientes.</translation>
    </message>
    <message>
        <source>gaiola %1</source>
        <translation>jaula %1</translation>
    </message>
    <message>
        <source>1 ovo por saber</source>
        <translation>1 huevo pendiente</translation>
    </message>
    <message>
        <source>%1 ovos por saber</source>
        <translation>%1 huevos pendientes</translation>
    </message>
    <message>
        <source>previsto %1</source>
        <translation>prevista %1</translation>
    </message>
    <message>
        <source>Gaiola, ninhada ou identificação</source>
        <translation>Jaula, nidada o identificación</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Ovos por saber</source>
        <translation>Huevos pendientes</translation>
    </message>
    <message>
        <source>desde %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>Dose dada hoje</source>
        <translation>Dosis dada hoy</translation>
    </message>
    <message>
        <source>e mais 1 tarefa (veja a agenda no computador)</source>
        <translation>y 1 tarea más (vea la agenda en el ordenador)</translation>
    </message>
    <message>
        <source>e mais %1 tarefas (veja a agenda no computador)</source>
        <translation>y %1 tareas más (vea la agenda en el ordenador)</translation>
    </message>
    <message>
        <source>Hoje, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Nada para fazer hoje.</source>
        <translation>Nada que hacer hoy.</translation>
    </message>
    <message>
        <source>Em atraso</source>
        <translation>Con retraso</translation>
    </message>
    <message>
        <source>Ninhadas com ovos por saber</source>
        <translation>Nidadas con huevos pendientes</translation>
    </message>
    <message>
        <source>Nada encontrado.</source>
        <translation>No se ha encontrado nada.</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Ave</translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation>Nidada</translation>
    </message>
    <message>
        <source>Ninhada %1</source>
        <translation>Nidada %1</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Gaiola</source>
        <translation>Jaula</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Ovos</source>
        <translation>Huevos</translation>
    </message>
    <message>
        <source>Ainda não tem ovos.</source>
        <translation>Todavía no tiene huevos.</translation>
    </message>
    <message>
        <source>Ovo %1</source>
        <translation>Huevo %1</translation>
    </message>
    <message>
        <source>Postura</source>
        <translation>Puesta</translation>
    </message>
    <message>
        <source>Nascimento previsto</source>
        <translation>Eclosión prevista</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>por saber</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>Eclosão</source>
        <translation>Eclosión</translation>
    </message>
    <message>
        <source>Anilha</source>
        <translation>Anilla</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Data de eclosão</source>
        <translation>Fecha de eclosión</translation>
    </message>
    <message>
        <source>Gravar o ovo %1</source>
        <translation>Grabar el huevo %1</translation>
    </message>
    <message>
        <source>No plantel:</source>
        <translation>En el plantel:</translation>
    </message>
    <message>
        <source>Copiar a cria para o plantel</source>
        <translation>Copiar el pichón al plantel</translation>
    </message>
    <message>
        <source>Acrescentar um ovo</source>
        <translation>Añadir un huevo</translation>
    </message>
    <message>
        <source>Data de postura</source>
        <translation>Fecha de puesta</translation>
    </message>
    <message>
        <source>Acrescentar ovo</source>
        <translation>Añadir huevo</translation>
    </message>
    <message>
        <source>Ave %1</source>
        <translation>Ave %1</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Nascimento</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Pai</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Mãe</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Pesos (g) e saúde</source>
        <translation>Pesos (g) y salud</translation>
    </message>
    <message>
        <source>Nota de saúde</source>
        <translation>Nota de salud</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Este telemóvel não está emparelhado. Leia o código QR da janela &quot;Telemóvel no aviário&quot;.</source>
        <translation>Este móvil no está emparejado. Lea el código QR de la ventana &quot;Móvil en el aviario&quot;.</translation>
    </message>
    <message>
        <source>Emparelhado</source>
        <translation>Emparejado</translation>
    </message>
    <message>
        <source>Telemóvel emparelhado</source>
        <translation>Móvil emparejado</translation>
    </message>
    <message>
        <source>Este telemóvel pode agora registar no aviário.</source>
        <translation>Este móvil ya puede registrar en el aviario.</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continuar</translation>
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
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Pedido não permitido.</source>
        <translation>Solicitud no permitida.</translation>
    </message>
    <message>
        <source>Pedido grande demais.</source>
        <translation>Solicitud demasiado grande.</translation>
    </message>
    <message>
        <source>Endereço inválido.</source>
        <translation>Dirección no válida.</translation>
    </message>
    <message>
        <source>Pedido inválido.</source>
        <translation>Solicitud no válida.</translation>
    </message>
    <message>
        <source>Pedido recusado</source>
        <translation>Solicitud rechazada</translation>
    </message>
    <message>
        <source>O pedido não veio de uma página deste programa; nada foi gravado.</source>
        <translation>La solicitud no procede de una página de este programa; no se ha grabado nada.</translation>
    </message>
    <message>
        <source>Pedido sem identificador; nada foi gravado.</source>
        <translation>Solicitud sin identificador; no se ha grabado nada.</translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation>Nidada</translation>
    </message>
    <message>
        <source>Essa ninhada não existe.</source>
        <translation>Esa nidada no existe.</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Ave</translation>
    </message>
    <message>
        <source>Essa ave não está no plantel.</source>
        <translation>Esa ave no está en el plantel.</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Essa página não existe.</source>
        <translation>Esa página no existe.</translation>
    </message>
    <message>
        <source>Telemóvel emparelhado em %1</source>
        <translation>Móvil emparejado el %1</translation>
    </message>
    <message>
        <source>Esse plano de tratamento não existe.</source>
        <translation>Ese plan de tratamiento no existe.</translation>
    </message>
    <message>
        <source>A dose %1 do plano &quot;%2&quot; já não é a seguinte; nada foi gravado.</source>
        <translation>La dosis %1 del plan &quot;%2&quot; ya no es la siguiente; no se ha grabado nada.</translation>
    </message>
    <message>
        <source>O peso &quot;%1&quot; não é um número de gramas.</source>
        <translation>El peso &quot;%1&quot; no es un número de gramos.</translation>
    </message>
    <message>
        <source>Não gravado</source>
        <translation>No grabado</translation>
    </message>
</context>
<context>
    <name>PhotoFile</name>
    <message>
        <source>o ficheiro não existe</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>não é um ficheiro comum</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>o ficheiro tem mais de %1 MB</source>
        <translation>el archivo tiene más de %1 MB</translation>
    </message>
    <message>
        <source>o ficheiro não pôde ser lido</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>não há ficheiro</source>
        <translation>no hay archivo</translation>
    </message>
    <message>
        <source>não é uma imagem que o programa consiga mostrar</source>
        <translation>no es una imagen que el programa pueda mostrar</translation>
    </message>
    <message>
        <source>é grande de mais: %1 × %2 pontos (o limite é %3 megapíxeis)</source>
        <translation>es demasiado grande: %1 × %2 píxeles (el límite es %3 megapíxeles)</translation>
    </message>
    <message>
        <source>está danificada ou incompleta (%1)</source>
        <translation>está dañada o incompleta (%1)</translation>
    </message>
</context>
<context>
    <name>PhotoReader</name>
    <message>
        <source>as leituras anteriores de imagens ainda não acabaram</source>
        <translation>las lecturas anteriores de imágenes todavía no han terminado</translation>
    </message>
    <message>
        <source>o ficheiro não foi lido em %1 segundos</source>
        <translation>el archivo no se leyó en %1 segundos</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>Não foi possível criar a pasta das imagens &quot;%1&quot;.</source>
        <translation>No se pudo crear la carpeta de imágenes &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; não existe.</source>
        <translation>El archivo &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; não é uma imagem que o programa consiga mostrar%2.</source>
        <translation>El archivo &quot;%1&quot; no es una imagen que el programa pueda mostrar%2.</translation>
    </message>
    <message>
        <source>A imagem &quot;%1&quot; não pode ser usada: %2.</source>
        <translation>La imagen &quot;%1&quot; no se puede usar: %2.</translation>
    </message>
    <message>
        <source>Não foi possível copiar &quot;%1&quot; para &quot;%2&quot;: %3</source>
        <translation>No se pudo copiar &quot;%1&quot; en &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>Postponements</name>
    <message>
        <source>Uma tarefa só pode ser adiada para o seu dia (%1) ou depois dele.</source>
        <translation>Una tarea solo puede aplazarse a su día (%1) o a uno posterior.</translation>
    </message>
</context>
<context>
    <name>Private</name>
    <message>
        <source>O conjunto de registos não está aberto.</source>
        <translation>El conjunto de registros no está abierto.</translation>
    </message>
    <message>
        <source>Estes registos só podem ser lidos: a consulta não grava numa tabela.</source>
        <translation>Estos registros solo se pueden leer: la consulta no graba en una tabla.</translation>
    </message>
</context>
<context>
    <name>PurchaseSalePanel</name>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Nome Estabelecimento:</source>
        <translation>Nombre del establecimiento:</translation>
    </message>
    <message>
        <source>Morada:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Código Postal:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Método de Aquisição:</source>
        <translation>Método de adquisición:</translation>
    </message>
    <message>
        <source>Preço:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Tipo de Saída:</source>
        <translation>Tipo de salida:</translation>
    </message>
</context>
<context>
    <name>QrCode</name>
    <message>
        <source>sem memória para o código QR</source>
        <translation>sin memoria para el código QR</translation>
    </message>
</context>
<context>
    <name>RatesChart</name>
    <message>
        <source>Taxas</source>
        <translation>Tasas</translation>
    </message>
    <message>
        <source>TAXAS</source>
        <translation>TASAS</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>da origem de dados &quot;%1&quot;</source>
        <translation>del origen de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <source>não foi possível ligar à base de dados %1: %2</source>
        <translation>no se pudo conectar con la base de datos %1: %2</translation>
    </message>
    <message>
        <source>%1 milissegundos</source>
        <translation>%1 milisegundos</translation>
    </message>
    <message>
        <source>1 segundo</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>linha %1: {%2} só pode ser usado no Rodape de [Relatorio]</source>
        <translation>línea %1: {%2} solo se puede usar en el Rodape de [Relatorio]</translation>
    </message>
    <message>
        <source>linha %1: o campo &quot;%2&quot; não é uma coluna da consulta (colunas: %3)</source>
        <translation>línea %1: el campo &quot;%2&quot; no es una columna de la consulta (columnas: %3)</translation>
    </message>
    <message>
        <source>no Rodape de [Relatorio] só servem {Pagina}, {Paginas}, {Titulo} e {DataImpressao}, não {%1}</source>
        <translation>en el Rodape de [Relatorio] solo sirven {Pagina}, {Paginas}, {Titulo} y {DataImpressao}, no {%1}</translation>
    </message>
    <message>
        <source>foram escolhidos %1 valores; uma listagem leva no máximo %2 de cada vez</source>
        <translation>se eligieron %1 valores; un listado admite como máximo %2 cada vez</translation>
    </message>
</context>
<context>
    <name>ReportError</name>
    <message>
        <source>Modelo de listagem &quot;%1&quot;: %2</source>
        <translation>Plantilla de listado &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ReportQuery</name>
    <message>
        <source>a consulta tenta alterar a base de dados, e uma listagem só pode ler (%1)</source>
        <translation>la consulta intenta modificar la base de datos, y un listado solo puede leer (%1)</translation>
    </message>
    <message>
        <source>a base de dados recusou a consulta: %1</source>
        <translation>la base de datos rechazó la consulta: %1</translation>
    </message>
    <message>
        <source>a consulta está vazia</source>
        <translation>la consulta está vacía</translation>
    </message>
    <message>
        <source>a consulta só pode ter uma instrução SELECT</source>
        <translation>la consulta solo puede tener una instrucción SELECT</translation>
    </message>
    <message>
        <source>a listagem foi cancelada</source>
        <translation>el listado se canceló</translation>
    </message>
    <message>
        <source>a consulta precisa de mais de %1 MB de memória, o limite de uma listagem; restrinja a consulta</source>
        <translation>la consulta necesita más de %1 MB de memoria, el límite de un listado; restrinja la consulta</translation>
    </message>
    <message>
        <source>a consulta não acabou em %1, o limite de tempo de uma listagem; restrinja a consulta ou aumente o limite</source>
        <translation>la consulta no terminó en %1, el límite de tiempo de un listado; restrinja la consulta o aumente el límite</translation>
    </message>
    <message>
        <source>a consulta devolve mais de %1 registos, o limite de uma listagem; restrinja a consulta</source>
        <translation>la consulta devuelve más de %1 registros, el límite de un listado; restrinja la consulta</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>Página {Pagina} de {Paginas}</source>
        <translation>Página {Pagina} de {Paginas}</translation>
    </message>
    <message>
        <source>Não há registos a listar.</source>
        <translation>No hay registros que listar.</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Página seguinte</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exportar para PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>de %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>Não foi possível imprimir: a impressora recusou o trabalho.</source>
        <translation>No se pudo imprimir: la impresora rechazó el trabajo.</translation>
    </message>
</context>
<context>
    <name>RowWriter</name>
    <message>
        <source>O registo já não existe na tabela &quot;%1&quot;: foi apagado entretanto.</source>
        <translation>El registro ya no existe en la tabla &quot;%1&quot;: se borró mientras tanto.</translation>
    </message>
    <message>
        <source>O registo gravado não foi encontrado na tabela &quot;%1&quot;.</source>
        <translation>El registro grabado no se encontró en la tabla &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>versão %1 do esquema: não é válida (nenhuma versão do programa a escreve); o programa e a ferramenta não a abrem</source>
        <translation>versión %1 del esquema: no es válida (ninguna versión del programa la escribe); ni el programa ni la herramienta la abren</translation>
    </message>
    <message>
        <source>versão %1 do esquema, mais recente do que a deste programa (%2): só foram verificadas as tabelas e colunas da versão %2; o programa e a ferramenta só a leem, não gravam nada nela</source>
        <translation>versión %1 del esquema, más reciente que la de este programa (%2): solo se verificaron las tablas y columnas de la versión %2; el programa y la herramienta solo la leen, no graban nada en ella</translation>
    </message>
    <message>
        <source>Recurso em falta: %1</source>
        <translation>Recurso que falta: %1</translation>
    </message>
    <message>
        <source>O esquema da base de dados não pôde ser lido: %1</source>
        <translation>No se pudo leer el esquema de la base de datos: %1</translation>
    </message>
    <message>
        <source>a base de dados está vazia: não tem nenhuma tabela</source>
        <translation>la base de datos está vacía: no tiene ninguna tabla</translation>
    </message>
    <message>
        <source>falta a tabela %1</source>
        <translation>falta la tabla %1</translation>
    </message>
    <message>
        <source>falta a coluna %1 da tabela %2</source>
        <translation>falta la columna %1 de la tabla %2</translation>
    </message>
    <message>
        <source>versão %1 do esquema (a deste programa é a %2): o programa atualiza-a quando a abrir, depois de uma cópia de segurança</source>
        <translation>versión %1 del esquema (la de este programa es la %2): el programa la actualiza al abrirla, tras una copia de seguridad</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>A base de dados &quot;%1&quot; precisa de ser atualizada da versão %2 para a %3, mas %4. Nada foi mudado: dê outro nome a esse objeto (ou apague-o, se não faz falta) com outro programa, ou reponha uma cópia de segurança sem ele, e abra-a de novo.</source>
        <translation>La base de datos &quot;%1&quot; necesita actualizarse de la versión %2 a la %3, pero %4. No se cambió nada: dé otro nombre a ese objeto (o bórrelo, si no hace falta) con otro programa, o restaure una copia de seguridad sin él, y ábrala de nuevo.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; não pode ser atualizada a meio de outra alteração.</source>
        <translation>La base de datos &quot;%1&quot; no se puede actualizar en medio de otro cambio.</translation>
    </message>
    <message>
        <source>A base de dados &quot;%1&quot; precisa de ser atualizada da versão %2 para a %3, mas a cópia de segurança que se faz antes não pôde ser feita: %4</source>
        <translation>La base de datos &quot;%1&quot; necesita actualizarse de la versión %2 a la %3, pero no se pudo hacer la copia de seguridad previa: %4</translation>
    </message>
</context>
<context>
    <name>SchemaVersion</name>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: versão %2 do esquema inválida; reponha uma cópia de segurança</source>
        <translation>No se pudo abrir la base de datos &quot;%1&quot;: versión %2 del esquema no válida; restaure una copia de seguridad</translation>
    </message>
    <message>
        <source>a base de dados é da versão %1 do esquema, mais recente do que a deste programa (%2)</source>
        <translation>la base de datos es de la versión %1 del esquema, más reciente que la de este programa (%2)</translation>
    </message>
    <message>
        <source>uma tabela</source>
        <translation>una tabla</translation>
    </message>
    <message>
        <source>uma vista</source>
        <translation>una vista</translation>
    </message>
    <message>
        <source>um índice</source>
        <translation>un índice</translation>
    </message>
    <message>
        <source>um gatilho</source>
        <translation>un disparador</translation>
    </message>
    <message>
        <source>já tem %1 &quot;%2&quot;, o nome que a versão %3 dá a %4</source>
        <translation>ya tiene %1 &quot;%2&quot;, el nombre que la versión %3 da a %4</translation>
    </message>
    <message>
        <source>a tabela &quot;%1&quot; já tem a coluna &quot;%2&quot;, que a versão %3 acrescenta</source>
        <translation>la tabla &quot;%1&quot; ya tiene la columna &quot;%2&quot;, que añade la versión %3</translation>
    </message>
    <message>
        <source>Recurso em falta: %1</source>
        <translation>Recurso que falta: %1</translation>
    </message>
    <message>
        <source>A versão %1 do esquema da base de dados não é conhecida por este programa (conhece as versões 0 a %2).</source>
        <translation>La versión %1 del esquema de la base de datos no la conoce este programa (conoce las versiones 0 a %2).</translation>
    </message>
</context>
<context>
    <name>SeasonFigures</name>
    <message>
        <source>Ninhadas</source>
        <translation>Nidadas</translation>
    </message>
    <message>
        <source>Ovos</source>
        <translation>Huevos</translation>
    </message>
    <message>
        <source>Férteis</source>
        <translation>Fértiles</translation>
    </message>
    <message>
        <source>Eclodidos</source>
        <translation>Eclosionados</translation>
    </message>
    <message>
        <source>Criados</source>
        <translation>Logrados</translation>
    </message>
    <message>
        <source>Desconhecidos</source>
        <translation>Desconocidos</translation>
    </message>
    <message>
        <source>Fertilidade</source>
        <translation>Fertilidad</translation>
    </message>
    <message>
        <source>Eclosão</source>
        <translation>Eclosión</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Cría</translation>
    </message>
    <message>
        <source>Ovos por ninhada</source>
        <translation>Huevos por nidada</translation>
    </message>
    <message>
        <source>Eclodidos por ninhada</source>
        <translation>Eclosionados por nidada</translation>
    </message>
    <message>
        <source>Criados por ninhada</source>
        <translation>Logrados por nidada</translation>
    </message>
    <message>
        <source>1 linha de ovos com um estado que não está na tabela de estados: contada como desconhecida, fora das taxas.</source>
        <translation>1 fila de huevos con un estado que no está en la tabla de estados: contada como desconocida, fuera de las tasas.</translation>
    </message>
    <message>
        <source>%1 linhas de ovos com um estado que não está na tabela de estados: contadas como desconhecidas, fora das taxas.</source>
        <translation>%1 filas de huevos con un estado que no está en la tabla de estados: contadas como desconocidas, fuera de las tasas.</translation>
    </message>
</context>
<context>
    <name>SheetReader</name>
    <message>
        <source>o ficheiro diz ser UTF-8 mas tem bytes que não o são; grave-o de novo em UTF-8</source>
        <translation>el archivo dice ser UTF-8 pero tiene bytes que no lo son; guárdelo de nuevo en UTF-8</translation>
    </message>
    <message>
        <source>o ficheiro diz ser UTF-16 mas não o é</source>
        <translation>el archivo dice ser UTF-16 pero no lo es</translation>
    </message>
    <message>
        <source>o ficheiro não é texto (tem bytes nulos): se é UTF-16, grave-o com a marca de ordem dos bytes, ou em UTF-8</source>
        <translation>el archivo no es texto (tiene bytes nulos): si es UTF-16, guárdelo con la marca de orden de bytes, o en UTF-8</translation>
    </message>
    <message>
        <source>a codificação do ficheiro não foi reconhecida (não é UTF-8 nem Windows-1252/Latin-1; byte 0x%1): grave-o em UTF-8</source>
        <translation>no se reconoció la codificación del archivo (no es UTF-8 ni Windows-1252/Latin-1; byte 0x%1): guárdelo en UTF-8</translation>
    </message>
    <message>
        <source>o livro está danificado (parte &quot;%1&quot;)</source>
        <translation>el libro está dañado (parte &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>o livro é demasiado grande (parte &quot;%1&quot;)</source>
        <translation>el libro es demasiado grande (parte &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>o livro está danificado (textos partilhados: %1)</source>
        <translation>el libro está dañado (textos compartidos: %1)</translation>
    </message>
    <message>
        <source>o ficheiro acaba dentro de um campo entre aspas (falta fechar umas aspas)</source>
        <translation>el archivo termina dentro de un campo entre comillas (falta cerrar unas comillas)</translation>
    </message>
    <message>
        <source>o ficheiro está vazio</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>o livro não tem a folha &quot;%1&quot;</source>
        <translation>el libro no tiene la hoja &quot;%1&quot;</translation>
    </message>
    <message>
        <source>o livro está danificado (texto %1 de %2)</source>
        <translation>el libro está dañado (texto %1 de %2)</translation>
    </message>
    <message>
        <source>o livro está danificado (folha: %1)</source>
        <translation>el libro está dañado (hoja: %1)</translation>
    </message>
    <message>
        <source>a primeira folha do livro está vazia</source>
        <translation>la primera hoja del libro está vacía</translation>
    </message>
    <message>
        <source>o ficheiro &quot;%1&quot; não existe</source>
        <translation>el archivo &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um ficheiro</source>
        <translation>&quot;%1&quot; no es un archivo</translation>
    </message>
    <message>
        <source>o ficheiro &quot;%1&quot; é demasiado grande (%2 MB)</source>
        <translation>el archivo &quot;%1&quot; es demasiado grande (%2 MB)</translation>
    </message>
    <message>
        <source>não foi possível ler o ficheiro &quot;%1&quot;: %2</source>
        <translation>no se pudo leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não é um livro do Excel (.xlsx): falta a parte xl/workbook.xml</source>
        <translation>no es un libro de Excel (.xlsx): falta la parte xl/workbook.xml</translation>
    </message>
    <message>
        <source>não é um livro do Excel (.xlsx)</source>
        <translation>no es un libro de Excel (.xlsx)</translation>
    </message>
    <message>
        <source>o ficheiro &quot;%1&quot; não é .csv nem .xlsx</source>
        <translation>el archivo &quot;%1&quot; no es .csv ni .xlsx</translation>
    </message>
</context>
<context>
    <name>SortMenu</name>
    <message>
        <source>Ordenar por este campo</source>
        <translation>Ordenar por este campo</translation>
    </message>
</context>
<context>
    <name>SpeciesGenetics</name>
    <message>
        <source>O código %1 é de um gene autossómico e de um gene ligado ao sexo da espécie %2: mude o código de um deles nas tabelas de genética.</source>
        <translation>El código %1 es de un gen autosómico y de un gen ligado al sexo de la especie %2: cambie el código de uno de ellos en las tablas de genética.</translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message>
        <source>Instrução SQL vazia.</source>
        <translation>Instrucción SQL vacía.</translation>
    </message>
    <message>
        <source>A instrução espera %1 parâmetro(s) e recebeu %2.</source>
        <translation>La instrucción espera %1 parámetro(s) y recibió %2.</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>não foi indicado o ficheiro a escrever</source>
        <translation>no se indicó el archivo que escribir</translation>
    </message>
    <message>
        <source>a pasta &quot;%1&quot; não existe</source>
        <translation>la carpeta &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>não foi possível escrever na pasta &quot;%1&quot;: %2</source>
        <translation>no se pudo escribir en la carpeta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não foi possível escrever o ficheiro &quot;%1&quot;: %2</source>
        <translation>no se pudo escribir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>não foi possível pôr o ficheiro &quot;%1&quot; no lugar: %2</source>
        <translation>no se pudo poner el archivo &quot;%1&quot; en su lugar: %2</translation>
    </message>
</context>
<context>
    <name>TemplateParser</name>
    <message>
        <source>linha %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>valor inválido para %1 (%2)</source>
        <translation>valor no válido para %1 (%2)</translation>
    </message>
    <message>
        <source>secção desconhecida %1</source>
        <translation>sección desconocida %1</translation>
    </message>
    <message>
        <source>o texto tem de começar por uma secção, como [Relatorio]</source>
        <translation>el texto tiene que empezar por una sección, como [Relatorio]</translation>
    </message>
    <message>
        <source>esperava &quot;Chave = valor&quot; e encontrou &quot;%1&quot;</source>
        <translation>se esperaba &quot;Clave = valor&quot; y se encontró &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a chave %1 aparece duas vezes em %2</source>
        <translation>la clave %1 aparece dos veces en %2</translation>
    </message>
    <message>
        <source>a secção %1 aparece duas vezes</source>
        <translation>la sección %1 aparece dos veces</translation>
    </message>
    <message>
        <source>falta a chave %1 na secção %2</source>
        <translation>falta la clave %1 en la sección %2</translation>
    </message>
    <message>
        <source>chave desconhecida %1 na secção %2</source>
        <translation>clave desconocida %1 en la sección %2</translation>
    </message>
    <message>
        <source>Lista, Formulario ou Cartao</source>
        <translation>Lista, Formulario o Cartao</translation>
    </message>
    <message>
        <source>largura, altura em mm, de 20 a 300</source>
        <translation>ancho, alto en mm, de 20 a 300</translation>
    </message>
    <message>
        <source>valor inválido para %1 (largura, altura em mm, de 20 a 300)</source>
        <translation>valor no válido para %1 (ancho, alto en mm, de 20 a 300)</translation>
    </message>
    <message>
        <source>A3, A4, A5, Carta ou Oficio</source>
        <translation>A3, A4, A5, Carta u Oficio</translation>
    </message>
    <message>
        <source>Retrato ou Paisagem</source>
        <translation>Retrato o Paisagem</translation>
    </message>
    <message>
        <source>1, 2 ou 4 medidas em mm, de 0 a 80</source>
        <translation>1, 2 o 4 medidas en mm, de 0 a 80</translation>
    </message>
    <message>
        <source>Sim ou Nao</source>
        <translation>Sim o Nao</translation>
    </message>
    <message>
        <source>um número de pontos, de 5 a 36</source>
        <translation>un número de puntos, de 5 a 36</translation>
    </message>
    <message>
        <source>valor inválido para %1 (um número de pontos, de 5 a 36)</source>
        <translation>valor no válido para %1 (un número de puntos, de 5 a 36)</translation>
    </message>
    <message>
        <source>um número maior do que zero</source>
        <translation>un número mayor que cero</translation>
    </message>
    <message>
        <source>valor inválido para %1 (um número maior do que zero)</source>
        <translation>valor no válido para %1 (un número mayor que cero)</translation>
    </message>
    <message>
        <source>Esquerda, Centro ou Direita</source>
        <translation>Esquerda, Centro o Direita</translation>
    </message>
    <message>
        <source>Texto, Data, Moeda, SimNao, Numero ou Inteiro</source>
        <translation>Texto, Data, Moeda, SimNao, Numero o Inteiro</translation>
    </message>
    <message>
        <source>de 0 a 6</source>
        <translation>de 0 a 6</translation>
    </message>
    <message>
        <source>valor inválido para %1 (de 0 a 6)</source>
        <translation>valor no válido para %1 (de 0 a 6)</translation>
    </message>
    <message>
        <source>x, y em mm</source>
        <translation>x, y en mm</translation>
    </message>
    <message>
        <source>largura, altura em mm</source>
        <translation>ancho, alto en mm</translation>
    </message>
    <message>
        <source>valor inválido para %1 (largura, altura em mm)</source>
        <translation>valor no válido para %1 (ancho, alto en mm)</translation>
    </message>
    <message>
        <source>uma cor, como #f2f5ec</source>
        <translation>un color, como #f2f5ec</translation>
    </message>
    <message>
        <source>uma cor, como #303030</source>
        <translation>un color, como #303030</translation>
    </message>
    <message>
        <source>mm, de 0.05 a 3</source>
        <translation>mm, de 0.05 a 3</translation>
    </message>
    <message>
        <source>valor inválido para %1 (mm, de 0.05 a 3)</source>
        <translation>valor no válido para %1 (mm, de 0.05 a 3)</translation>
    </message>
    <message>
        <source>o lado em mm, de 8 a 200</source>
        <translation>el lado en mm, de 8 a 200</translation>
    </message>
    <message>
        <source>valor inválido para %1 (o lado em mm, de 8 a 200)</source>
        <translation>valor no válido para %1 (el lado en mm, de 8 a 200)</translation>
    </message>
    <message>
        <source>falta a secção [Relatorio] com o título</source>
        <translation>falta la sección [Relatorio] con el título</translation>
    </message>
    <message>
        <source>falta a consulta: a secção [Consulta] com uma instrução SELECT</source>
        <translation>falta la consulta: la sección [Consulta] con una instrucción SELECT</translation>
    </message>
    <message>
        <source>uma listagem precisa de pelo menos uma secção [Coluna]</source>
        <translation>un listado necesita al menos una sección [Coluna]</translation>
    </message>
    <message>
        <source>[Caixa] e [Linha] só servem em relatórios com Tipo = Formulario ou Cartao</source>
        <translation>[Caixa] y [Linha] solo sirven en informes con Tipo = Formulario o Cartao</translation>
    </message>
    <message>
        <source>[QR] só serve em relatórios com Tipo = Formulario ou Cartao</source>
        <translation>[QR] solo sirve en informes con Tipo = Formulario o Cartao</translation>
    </message>
    <message>
        <source>um formulário ou cartão precisa de pelo menos uma secção [Caixa] ou [QR]</source>
        <translation>un formulario o tarjeta necesita al menos una sección [Caixa] o [QR]</translation>
    </message>
    <message>
        <source>[Coluna], [Grupo] e [Total] só servem em relatórios com Tipo = Lista</source>
        <translation>[Coluna], [Grupo] y [Total] solo sirven en informes con Tipo = Lista</translation>
    </message>
    <message>
        <source>Somar: %1 não é uma das colunas do relatório</source>
        <translation>Somar: %1 no es una de las columnas del informe</translation>
    </message>
</context>
<context>
    <name>TreatmentPlans</name>
    <message>
        <source>Tratamento</source>
        <translation>Tratamiento</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Abrange</source>
        <translation>Abarca</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Intervalo</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Doses dadas</source>
        <translation>Dosis dadas</translation>
    </message>
    <message>
        <source>Dada em</source>
        <translation>Dada el</translation>
    </message>
    <message>
        <source>Todo o plantel</source>
        <translation>Todo el plantel</translation>
    </message>
    <message>
        <source>Uma espécie</source>
        <translation>Una especie</translation>
    </message>
    <message>
        <source>Uma gaiola</source>
        <translation>Una jaula</translation>
    </message>
    <message>
        <source>Aves escolhidas</source>
        <translation>Aves elegidas</translation>
    </message>
    <message>
        <source>identificações separadas por vírgulas</source>
        <translation>identificaciones separadas por comas</translation>
    </message>
    <message>
        <source> dias</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Aves</source>
        <translation>Aves</translation>
    </message>
    <message>
        <source>Primeira dose</source>
        <translation>Primera dosis</translation>
    </message>
    <message>
        <source>Número de doses</source>
        <translation>Número de dosis</translation>
    </message>
    <message>
        <source>Gravar tratamento</source>
        <translation>Guardar tratamiento</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Apagar tratamento</source>
        <translation>Borrar tratamiento</translation>
    </message>
    <message>
        <source>Anular dose</source>
        <translation>Anular dosis</translation>
    </message>
    <message>
        <source>1 dia</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 dias</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Tratamento gravado: %1</source>
        <translation>Tratamiento guardado: %1</translation>
    </message>
    <message>
        <source>Apagar o tratamento &quot;%1&quot;? As linhas que as doses já escreveram nas aves ficam.</source>
        <translation>¿Borrar el tratamiento &quot;%1&quot;? Las líneas que las dosis ya escribieron en las aves se quedan.</translation>
    </message>
    <message>
        <source>Escolha a dose a anular.</source>
        <translation>Elija la dosis a anular.</translation>
    </message>
    <message>
        <source>Tratamentos</source>
        <translation>Tratamientos</translation>
    </message>
</context>
<context>
    <name>Treatments</name>
    <message>
        <source>Todo o plantel</source>
        <translation>Todo el plantel</translation>
    </message>
    <message>
        <source>Espécie %1</source>
        <translation>Especie %1</translation>
    </message>
    <message>
        <source>Gaiola %1</source>
        <translation>Jaula %1</translation>
    </message>
    <message>
        <source>1 ave escolhida</source>
        <translation>1 ave elegida</translation>
    </message>
    <message>
        <source>%1 aves escolhidas</source>
        <translation>%1 aves elegidas</translation>
    </message>
    <message>
        <source>O tratamento não tem nome.</source>
        <translation>El tratamiento no tiene nombre.</translation>
    </message>
    <message>
        <source>O tratamento &quot;%1&quot; não tem uma data de início válida.</source>
        <translation>El tratamiento &quot;%1&quot; no tiene una fecha de inicio válida.</translation>
    </message>
    <message>
        <source>O intervalo do tratamento &quot;%1&quot; tem de ser de pelo menos um dia.</source>
        <translation>El intervalo del tratamiento &quot;%1&quot; debe ser de al menos un día.</translation>
    </message>
    <message>
        <source>O tratamento &quot;%1&quot; tem de ter pelo menos uma dose.</source>
        <translation>El tratamiento &quot;%1&quot; debe tener al menos una dosis.</translation>
    </message>
    <message>
        <source>O tratamento &quot;%1&quot; não diz que espécie ou gaiola abrange.</source>
        <translation>El tratamiento &quot;%1&quot; no indica qué especie o jaula abarca.</translation>
    </message>
    <message>
        <source>O tratamento &quot;%1&quot; não abrange nenhuma ave do plantel.</source>
        <translation>El tratamiento &quot;%1&quot; no abarca ningún ave del plantel.</translation>
    </message>
    <message>
        <source>Já há um tratamento chamado &quot;%1&quot;.</source>
        <translation>Ya hay un tratamiento llamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A data da dose não é válida.</source>
        <translation>La fecha de la dosis no es válida.</translation>
    </message>
    <message>
        <source>Já foi dada uma dose do tratamento &quot;%1&quot; em %2.</source>
        <translation>Ya se dio una dosis del tratamiento &quot;%1&quot; el %2.</translation>
    </message>
    <message>
        <source>Já foram dadas todas as %1 doses do tratamento &quot;%2&quot;.</source>
        <translation>Ya se dieron las %1 dosis del tratamiento &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A dose do tratamento &quot;%1&quot; não foi registada: o campo Tratamentos passaria de %2 caracteres nas aves %3.</source>
        <translation>La dosis del tratamiento &quot;%1&quot; no se registró: el campo Tratamientos pasaría de %2 caracteres en las aves %3.</translation>
    </message>
    <message>
        <source>Não há nenhuma dose do tratamento &quot;%1&quot; em %2.</source>
        <translation>No hay ninguna dosis del tratamiento &quot;%1&quot; el %2.</translation>
    </message>
</context>
<context>
    <name>UnitOfWork</name>
    <message>
        <source>A unidade de trabalho já terminou.</source>
        <translation>La unidad de trabajo ya terminó.</translation>
    </message>
</context>
<context>
    <name>ViewExport</name>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
</context>
<context>
    <name>ViewerDialogs</name>
    <message>
        <source>Exportar para PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>XlsxWriter</name>
    <message>
        <source>não foi possível escrever o livro &quot;%1&quot;: %2</source>
        <translation>no se pudo escribir el libro &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>a tabela tem mais linhas do que uma folha do Excel aceita (%1)</source>
        <translation>la tabla tiene más filas de las que admite una hoja de Excel (%1)</translation>
    </message>
    <message>
        <source>a linha %1 tem na coluna &quot;%2&quot; um texto de %3 caracteres, e uma célula do Excel só leva %4</source>
        <translation>la fila %1 tiene en la columna &quot;%2&quot; un texto de %3 caracteres, y una celda de Excel solo admite %4</translation>
    </message>
</context>
<context>
    <name>db::RecordSet</name>
    <message>
        <source>O conjunto de registos não tem ligação à base de dados.</source>
        <translation>El conjunto de registros no tiene conexión con la base de datos.</translation>
    </message>
    <message>
        <source>O campo %1 não existe.</source>
        <translation>El campo %1 no existe.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não pode ser alterado.</source>
        <translation>El campo &quot;%1&quot; no se puede modificar.</translation>
    </message>
    <message>
        <source>Não há registo actual.</source>
        <translation>No hay registro actual.</translation>
    </message>
    <message>
        <source>Este registo não tem linha na tabela &quot;%1&quot;.</source>
        <translation>Este registro no tiene fila en la tabla &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; não existe.</source>
        <translation>El campo &quot;%1&quot; no existe.</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>%1 tem um carácter invisível ou de controlo (U+%2)</source>
        <translation>%1 tiene un carácter invisible o de control (U+%2)</translation>
    </message>
    <message>
        <source>a codificação do ficheiro não pode ser decidida: não é UTF-8, e os bytes%1 não formam texto em Windows-1252/Latin-1 (parece outra codificação, como KOI8-R ou Windows-1251): grave-o em UTF-8</source>
        <translation>no se puede decidir la codificación del archivo: no es UTF-8, y los bytes%1 no forman texto en Windows-1252/Latin-1 (parece otra codificación, como KOI8-R o Windows-1251): guárdelo en UTF-8</translation>
    </message>
    <message>
        <source>a célula %1%2 tem mais de %3 caracteres (o máximo de uma célula do Excel)</source>
        <translation>la celda %1%2 tiene más de %3 caracteres (el máximo de una celda de Excel)</translation>
    </message>
    <message>
        <source>o livro tem um texto de mais de %1 caracteres (o máximo de uma célula do Excel)</source>
        <translation>el libro tiene un texto de más de %1 caracteres (el máximo de una celda de Excel)</translation>
    </message>
    <message>
        <source>o livro tem mais de %1 textos</source>
        <translation>el libro tiene más de %1 textos</translation>
    </message>
    <message>
        <source>… (%1 caracteres)</source>
        <translation>… (%1 caracteres)</translation>
    </message>
    <message>
        <source>%1 ambíguo: &quot;%2&quot; pode ser %3</source>
        <translation>%1 ambiguo: &quot;%2&quot; puede ser %3</translation>
    </message>
    <message>
        <source>valor inválido em %1: &quot;%2&quot; (escreva um valor em euros, por exemplo 12.50 ou 1234,50; &quot;1,234&quot; e &quot;1.234&quot; podem ler-se de duas maneiras)</source>
        <translation>valor no válido en %1: &quot;%2&quot; (escriba un importe en euros, por ejemplo 12.50 o 1234,50; &quot;1,234&quot; y &quot;1.234&quot; pueden leerse de dos maneras)</translation>
    </message>
    <message>
        <source>número inválido em %1: &quot;%2&quot; (&quot;1,234&quot; e &quot;1.234&quot; podem ler-se de duas maneiras)</source>
        <translation>número no válido en %1: &quot;%2&quot; (&quot;1,234&quot; y &quot;1.234&quot; pueden leerse de dos maneras)</translation>
    </message>
    <message>
        <source>a identificação</source>
        <translation>la identificación</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a espécie &quot;%1&quot;</source>
        <translation>la especie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a raça &quot;%1&quot; da espécie %2</source>
        <translation>la raza &quot;%1&quot; de la especie %2</translation>
    </message>
    <message>
        <source>linha %1 (%2)</source>
        <translation>línea %1 (%2)</translation>
    </message>
    <message>
        <source>a linha de títulos (linha %1) tem um título na coluna %2: o ficheiro não pode ter mais de %3 colunas</source>
        <translation>la fila de títulos (fila %1) tiene un título en la columna %2: el archivo no puede tener más de %3 columnas</translation>
    </message>
    <message>
        <source>o ficheiro tem mais de %1 células preenchidas</source>
        <translation>el archivo tiene más de %1 celdas rellenas</translation>
    </message>
    <message>
        <source>o ficheiro tem mais de %1 linhas de aves</source>
        <translation>el archivo tiene más de %1 filas de aves</translation>
    </message>
    <message>
        <source>o livro tem na parte &quot;%1&quot; um texto de mais de %2 caracteres (o máximo de uma célula do Excel)</source>
        <translation>el libro tiene en la parte &quot;%1&quot; un texto de más de %2 caracteres (el máximo de una celda de Excel)</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Sobre o Nidoteca...</source>
        <translation>Acerca de Nidoteca...</translation>
    </message>
    <message>
        <source>Gestão de criações de  aves.</source>
        <translation>Gestión de crías de aves.</translation>
    </message>
    <message>
        <source>Aviso: este programa é fornecido tal como está, sem qualquer garantia. Guarde cópias de segurança da base de dados do seu aviário com regularidade. Os registos de criação e as árvores genealógicas impressas valem o que valem os dados que neles introduzir.</source>
        <translation>Aviso: este programa se ofrece tal cual, sin ninguna garantía. Haga copias de seguridad de la base de datos de su aviario con regularidad. Los registros de cría y los árboles genealógicos impresos valen lo que valgan los datos que introduzca en ellos.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Información del sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmAgenda</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda del aviario</translation>
    </message>
    <message>
        <source>Tarefas</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Tratamentos</source>
        <translation>Tratamientos</translation>
    </message>
    <message>
        <source>Hoje</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Esta semana</source>
        <translation>Semana actual</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>até</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Todas as tarefas</source>
        <translation>Todas las tareas</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Tarefa</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Detalhe</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Feito</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Adiar para</source>
        <translation>Aplazar a</translation>
    </message>
    <message>
        <source>Imprimir folha</source>
        <translation>Imprimir hoja</translation>
    </message>
    <message>
        <source>Exportar calendário</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <source>Pesagens listadas durante (dias)</source>
        <translation>Pesajes listados durante (días)</translation>
    </message>
    <message>
        <source>Abrir a agenda ao iniciar</source>
        <translation>Abrir la agenda al iniciar</translation>
    </message>
    <message>
        <source>Todas as espécies</source>
        <translation>Todas las especies</translation>
    </message>
    <message>
        <source>Todas as gaiolas</source>
        <translation>Todas las jaulas</translation>
    </message>
    <message>
        <source>Em atraso</source>
        <translation>Con retraso</translation>
    </message>
    <message>
        <source>Hoje, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>%1 (em atraso)</source>
        <translation>%1 (con retraso)</translation>
    </message>
    <message>
        <source>1 tarefa</source>
        <translation>1 tarea</translation>
    </message>
    <message>
        <source>%1 tarefas</source>
        <translation>%1 tareas</translation>
    </message>
    <message>
        <source>, %1 em atraso</source>
        <translation>, %1 con retraso</translation>
    </message>
    <message>
        <source>Escolha uma tarefa.</source>
        <translation>Elija una tarea.</translation>
    </message>
    <message>
        <source>Dose registada: %1, %2</source>
        <translation>Dosis registrada: %1, %2</translation>
    </message>
    <message>
        <source>Tarefa adiada para %1: %2</source>
        <translation>Tarea aplazada al %1: %2</translation>
    </message>
    <message>
        <source>Calendário (*.ics)</source>
        <translation>Calendario (*.ics)</translation>
    </message>
    <message>
        <source>Calendário escrito: %1</source>
        <translation>Calendario escrito: %1</translation>
    </message>
</context>
<context>
    <name>frmArquivoAves</name>
    <message>
        <source>Arquivo de Aves</source>
        <translation>Archivo de aves</translation>
    </message>
    <message>
        <source>&amp;Adicionar registos ao Plantel</source>
        <translation>&amp;Añadir registros al plantel</translation>
    </message>
    <message>
        <source>Tem a certeza que deseja eliminar esta ave do Arquivo, S/N?</source>
        <translation>¿Está seguro de que desea eliminar esta ave del archivo, S/N?</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>¡Aviso!</translation>
    </message>
    <message>
        <source>In Arquivo </source>
        <translation>En archivo </translation>
    </message>
</context>
<context>
    <name>frmAves</name>
    <message>
        <source>Plantel</source>
        <translation>Plantel</translation>
    </message>
    <message>
        <source>&amp;Adicionar registos ao arquivo</source>
        <translation>&amp;Añadir registros al archivo</translation>
    </message>
    <message>
        <source>Tem a certeza que deseja eliminar esta ave do Plantel, S/N?</source>
        <translation>¿Está seguro de que desea eliminar esta ave del plantel, S/N?</translation>
    </message>
    <message>
        <source>A identificação da ave não pode ficar em branco.</source>
        <translation>La identificación del ave no puede quedar en blanco.</translation>
    </message>
    <message>
        <source>Já existe uma ave com esta identificação no Plantel</source>
        <translation>Ya hay un ave con esta identificación en el plantel</translation>
    </message>
    <message>
        <source>SEXO Indefinido; Defina o sexo da ave!</source>
        <translation>SEXO indefinido; ¡defina el sexo del ave!</translation>
    </message>
</context>
<context>
    <name>frmAvesEstado</name>
    <message>
        <source>Estado das aves</source>
        <translation>Estado de las aves</translation>
    </message>
    <message>
        <source>Estado das Aves</source>
        <translation>Estado de las aves</translation>
    </message>
</context>
<context>
    <name>frmBI</name>
    <message>
        <source>Erro!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Nrº de Identificação CITES</source>
        <translation>N.º de identificación CITES</translation>
    </message>
    <message>
        <source>Identificação:</source>
        <translation>Identificación:</translation>
    </message>
    <message>
        <source>Raça:</source>
        <translation>Raza:</translation>
    </message>
    <message>
        <source>Sexo:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Estado:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Gaiola:</source>
        <translation>Jaula:</translation>
    </message>
    <message>
        <source>Data de Nascimento:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Data da Morte:</source>
        <translation>Fecha de muerte:</translation>
    </message>
    <message>
        <source>Anilha:</source>
        <translation>Anilla:</translation>
    </message>
    <message>
        <source>Valor Estimado:</source>
        <translation>Valor estimado:</translation>
    </message>
    <message>
        <source>Ninhada:</source>
        <translation>Nidada:</translation>
    </message>
    <message>
        <source>Criação:</source>
        <translation>Cría:</translation>
    </message>
    <message>
        <source>Pai:</source>
        <translation>Padre:</translation>
    </message>
    <message>
        <source>Mãe</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Consanguinidade:</source>
        <translation>Consanguinidad:</translation>
    </message>
    <message>
        <source>CITES</source>
        <translation>CITES</translation>
    </message>
    <message>
        <source>Foto:</source>
        <translation>Foto:</translation>
    </message>
    <message>
        <source>Carregar Imagem</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Recepção Venda</source>
        <translation>Compra y venta</translation>
    </message>
    <message>
        <source>Saúde</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Importar Fornecedor de Contactos</source>
        <translation>Importar proveedor de los contactos</translation>
    </message>
    <message>
        <source>Importar Cliente de Contactos</source>
        <translation>Importar cliente de los contactos</translation>
    </message>
    <message>
        <source>Àrvore Genealógica</source>
        <translation>Árbol genealógico</translation>
    </message>
    <message>
        <source>Genética</source>
        <translation>Genética</translation>
    </message>
    <message>
        <source>Cartão de gaiola</source>
        <translation>Tarjeta de jaula</translation>
    </message>
    <message>
        <source>As alterações da ave &quot;%1&quot; não foram gravadas.
Deseja perder as alterações?</source>
        <translation>Los cambios del ave &quot;%1&quot; no se grabaron.
¿Desea perder los cambios?</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; já não está na tabela &quot;%2&quot;; nada foi gravado.</source>
        <translation>El ave &quot;%1&quot; ya no está en la tabla &quot;%2&quot;; no se grabó nada.</translation>
    </message>
    <message>
        <source>Os pesos ou a nota de saúde da ave &quot;%1&quot; foram alterados no telemóvel depois de a ficha os ter lido; nada foi gravado.</source>
        <translation>Los pesos o la nota de salud del ave &quot;%1&quot; se modificaron en el móvil después de que la ficha los leyera; no se ha grabado nada.</translation>
    </message>
</context>
<context>
    <name>frmCalculadora</name>
    <message>
        <source>Genes de %1 gravados</source>
        <translation>Genes de %1 grabados</translation>
    </message>
    <message>
        <source>Calculadora genética</source>
        <translation>Calculadora genética</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exportar para uma folha de cálculo</source>
        <translation>Exportar a una hoja de cálculo</translation>
    </message>
    <message>
        <source>Autossomais</source>
        <translation>Autosómicos</translation>
    </message>
    <message>
        <source>Genes autossomais da espécie</source>
        <translation>Genes autosómicos de la especie</translation>
    </message>
    <message>
        <source>Ligados ao
sexo</source>
        <translation>Ligados
al sexo</translation>
    </message>
    <message>
        <source>Genes ligados ao sexo da espécie</source>
        <translation>Genes ligados al sexo de la especie</translation>
    </message>
    <message>
        <source>Descendência %1</source>
        <translation>Descendencia %1</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Gravar na ave</source>
        <translation>Grabar en el ave</translation>
    </message>
    <message>
        <source>Grava estes genes na ave escolhida</source>
        <translation>Graba estos genes en el ave elegida</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Ave</translation>
    </message>
    <message>
        <source>A espécie &quot;%1&quot; não está na tabela de espécies.</source>
        <translation>La especie &quot;%1&quot; no está en la tabla de especies.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; não está no plantel nem no arquivo.</source>
        <translation>El ave &quot;%1&quot; no está en el plantel ni en el archivo.</translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot; não tem o sexo definido (macho ou fêmea).</source>
        <translation>El ave &quot;%1&quot; no tiene el sexo definido (macho o hembra).</translation>
    </message>
    <message>
        <source>A espécie &quot;%1&quot; da ave &quot;%2&quot; não está na tabela de espécies.</source>
        <translation>La especie &quot;%1&quot; del ave &quot;%2&quot; no está en la tabla de especies.</translation>
    </message>
    <message>
        <source> (arquivo)</source>
        <translation> (archivo)</translation>
    </message>
    <message>
        <source>(à mão)</source>
        <translation>(a mano)</translation>
    </message>
    <message>
        <source>Genes gravados da ave %1 que não servem à espécie ou ao sexo e não foram usados: %2.</source>
        <translation>Genes grabados del ave %1 que no sirven a la especie o al sexo y no se usaron: %2.</translation>
    </message>
    <message>
        <source>Genes gravados na ave %1.</source>
        <translation>Genes grabados en el ave %1.</translation>
    </message>
    <message>
        <source>Escolha a espécie.</source>
        <translation>Elija la especie.</translation>
    </message>
    <message>
        <source>Descendência prevista: %1 classes de crias (metade machos, metade fêmeas).</source>
        <translation>Descendencia prevista: %1 clases de crías (mitad machos, mitad hembras).</translation>
    </message>
    <message>
        <source>à mão</source>
        <translation>a mano</translation>
    </message>
    <message>
        <source>Não foi possível imprimir a descendência prevista.</source>
        <translation>No se pudo imprimir la descendencia prevista.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Espécie: %2&lt;br&gt;%3&lt;br&gt;%4&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot; width=&quot;100%&quot;&gt;&lt;tr&gt;</source>
        <translation>&lt;h2&gt;%1&lt;/h2&gt;&lt;p&gt;Especie: %2&lt;br&gt;%3&lt;br&gt;%4&lt;/p&gt;&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot; width=&quot;100%&quot;&gt;&lt;tr&gt;</translation>
    </message>
</context>
<context>
    <name>frmCartoes</name>
    <message>
        <source>Foram escolhidas %1 aves, e os cartões de gaiola fazem-se no máximo para %2 de cada vez: escolha menos aves (por exemplo, filtre a lista por espécie ou raça).</source>
        <translation>Se eligieron %1 aves, y las tarjetas de jaula se hacen como máximo para %2 cada vez: elija menos aves (por ejemplo, filtre la lista por especie o raza).</translation>
    </message>
    <message>
        <source>Cartões de Gaiola</source>
        <translation>Tarjetas de jaula</translation>
    </message>
    <message>
        <source>Cartão da ave %1.</source>
        <translation>Tarjeta del ave %1.</translation>
    </message>
    <message>
        <source>Cartões de %1 aves.</source>
        <translation>Tarjetas de %1 aves.</translation>
    </message>
    <message>
        <source>Papel</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Folha A4 com &amp;8 cartões</source>
        <translation>Hoja A4 con &amp;8 tarjetas</translation>
    </message>
    <message>
        <source>Folha A4 com &amp;6 cartões</source>
        <translation>Hoja A4 con &amp;6 tarjetas</translation>
    </message>
    <message>
        <source>Folha A4 com &amp;4 cartões</source>
        <translation>Hoja A4 con &amp;4 tarjetas</translation>
    </message>
    <message>
        <source>Cartões &amp;avulsos de 100 × 70 mm</source>
        <translation>Tarjetas &amp;sueltas de 100 × 70 mm</translation>
    </message>
    <message>
        <source>&amp;Mostrar</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Escolha primeiro as aves para os cartões.</source>
        <translation>Elija primero las aves para las tarjetas.</translation>
    </message>
    <message>
        <source>Escolha primeiro a ninhada do casal.</source>
        <translation>Elija primero la nidada de la pareja.</translation>
    </message>
    <message>
        <source>Cartão do casal da ninhada %1.</source>
        <translation>Tarjeta de la pareja de la nidada %1.</translation>
    </message>
</context>
<context>
    <name>frmContactos</name>
    <message>
        <source>Contactos</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Nome Estabelecimento:</source>
        <translation>Nombre del establecimiento:</translation>
    </message>
    <message>
        <source>Morada:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Código Postal:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>Telemóvel:</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Primeiro</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Último</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Exportar os contactos para uma folha de cálculo</source>
        <translation>Exportar los contactos a una hoja de cálculo</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Escolher</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>0 de %1</source>
        <translation>0 de %1</translation>
    </message>
</context>
<context>
    <name>frmCriacoes</name>
    <message>
        <source>Criações</source>
        <translation>Crías</translation>
    </message>
    <message>
        <source>Tem que escolher a espécie de ave</source>
        <translation>Tiene que elegir la especie de ave</translation>
    </message>
    <message>
        <source>Tem que escolher o Macho</source>
        <translation>Tiene que elegir el macho</translation>
    </message>
    <message>
        <source>Tem que escolher a Fêmea</source>
        <translation>Tiene que elegir la hembra</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation>Nidada</translation>
    </message>
    <message>
        <source>Novo Registo</source>
        <translation>Nuevo registro</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Apagar Registo</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Tem que escolher a espécie!</source>
        <translation>¡Tiene que elegir la especie!</translation>
    </message>
    <message>
        <source>Tem que escolher o Ano!</source>
        <translation>¡Tiene que elegir el año!</translation>
    </message>
</context>
<context>
    <name>frmCrias</name>
    <message>
        <source>Crias</source>
        <translation>Pichones</translation>
    </message>
</context>
<context>
    <name>frmEpocas</name>
    <message>
        <source>Épocas comparadas</source>
        <translation>Temporadas comparadas</translation>
    </message>
    <message>
        <source>TAXAS POR ÉPOCA</source>
        <translation>TASAS POR TEMPORADA</translation>
    </message>
    <message>
        <source>Épocas %1</source>
        <translation>Temporadas %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>(todas)</source>
        <translation>(todas)</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Exportar a tabela das épocas para uma folha de cálculo</source>
        <translation>Exportar la tabla de temporadas a una hoja de cálculo</translation>
    </message>
    <message>
        <source>Guardar imagem…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Guardar o gráfico e a tabela das épocas numa imagem PNG</source>
        <translation>Guardar el gráfico y la tabla de temporadas en una imagen PNG</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Imprimir o gráfico e a tabela das épocas</source>
        <translation>Imprimir el gráfico y la tabla de temporadas</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Casais</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Aves</source>
        <translation>Aves</translation>
    </message>
    <message>
        <source>Só entram na classificação os casais ou as aves com pelo menos estes ovos postos</source>
        <translation>Solo entran en la clasificación las parejas o las aves con al menos estos huevos puestos</translation>
    </message>
    <message>
        <source>Exportar a classificação para uma folha de cálculo</source>
        <translation>Exportar la clasificación a una hoja de cálculo</translation>
    </message>
    <message>
        <source>Duplo clique: abrir o casal no Registo de Criações</source>
        <translation>Doble clic: abrir la pareja en el Registro de crías</translation>
    </message>
    <message>
        <source>Listar</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordenar según</translation>
    </message>
    <message>
        <source>Mínimo de ovos</source>
        <translation>Mínimo de huevos</translation>
    </message>
    <message>
        <source>Época</source>
        <translation>Temporada</translation>
    </message>
    <message>
        <source>ÉPOCAS</source>
        <translation>TEMPORADAS</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Referência %1 %2 %</source>
        <translation>Referencia %1 %2 %</translation>
    </message>
    <message>
        <source>%1 (referência %2 %)</source>
        <translation>%1 (referencia %2 %)</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Épocas</source>
        <translation>Temporadas</translation>
    </message>
    <message>
        <source>Última época</source>
        <translation>Última temporada</translation>
    </message>
    <message>
        <source>Ave</source>
        <translation>Ave</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Parceiros</source>
        <translation>Compañeros</translation>
    </message>
    <message>
        <source>todas as espécies</source>
        <translation>todas las especies</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Guardar imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imagens PNG (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem em %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir as épocas.</source>
        <translation>No se pudieron imprimir las temporadas.</translation>
    </message>
</context>
<context>
    <name>frmEspecies</name>
    <message>
        <source>A espécie tem que ter um nome.</source>
        <translation>La especie tiene que tener un nombre.</translation>
    </message>
    <message>
        <source>Espécies</source>
        <translation>Especies</translation>
    </message>
</context>
<context>
    <name>frmEstadoCrias</name>
    <message>
        <source>Estado das Crias.</source>
        <translation>Estado de los pichones.</translation>
    </message>
    <message>
        <source>Estado das Crias</source>
        <translation>Estado de los pichones</translation>
    </message>
</context>
<context>
    <name>frmEstat</name>
    <message>
        <source>Estatísticas</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Guardar imagem…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Guardar os gráficos numa imagem PNG</source>
        <translation>Guardar los gráficos en una imagen PNG</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Imprimir os gráficos</source>
        <translation>Imprimir los gráficos</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Aviso!</source>
        <translation>¡Aviso!</translation>
    </message>
    <message>
        <source>Não existem registos para análise gráfica</source>
        <translation>No hay registros para el análisis gráfico</translation>
    </message>
    <message>
        <source>%1 — Espécie: %2   Ano: %3   Macho: %4   Fêmea: %5</source>
        <translation>%1 — Especie: %2   Año: %3   Macho: %4   Hembra: %5</translation>
    </message>
    <message>
        <source>Estatísticas %1 %2</source>
        <translation>Estadísticas %1 %2</translation>
    </message>
    <message>
        <source>Guardar imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem em %1.</source>
        <translation>No se pudo grabar la imagen en %1.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir os gráficos.</source>
        <translation>No se pudieron imprimir los gráficos.</translation>
    </message>
    <message>
        <source>Imagens PNG (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>ETAPAS</source>
        <translation>ETAPAS</translation>
    </message>
    <message>
        <source>INSUCESSO</source>
        <translation>FRACASO</translation>
    </message>
</context>
<context>
    <name>frmExportar</name>
    <message>
        <source>Exportadas %1 linhas para %2</source>
        <translation>Exportadas %1 filas a %2</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1: %2 linhas, %3 colunas, como a lista as mostra.</source>
        <translation>%1: %2 filas, %3 columnas, como las muestra la lista.</translation>
    </message>
    <message>
        <source>%1: a tabela inteira.</source>
        <translation>%1: la tabla entera.</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Livro do &amp;Excel (.xlsx)</source>
        <translation>Libro de &amp;Excel (.xlsx)</translation>
    </message>
    <message>
        <source>&amp;CSV (UTF-8, separado por vírgulas)</source>
        <translation>&amp;CSV (UTF-8, separado por comas)</translation>
    </message>
    <message>
        <source>CSV para Excel em &amp;português (separado por ponto e vírgula)</source>
        <translation>CSV para Excel en &amp;portugués (separado por punto y coma)</translation>
    </message>
    <message>
        <source>&amp;Ficheiro:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Escolher…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Escreva o nome do ficheiro a exportar.</source>
        <translation>Escriba el nombre del archivo que exportar.</translation>
    </message>
    <message>
        <source>O ficheiro &quot;%1&quot; já existe. Quer substituí-lo?</source>
        <translation>El archivo &quot;%1&quot; ya existe. ¿Desea sustituirlo?</translation>
    </message>
    <message>
        <source>Não foi possível exportar: </source>
        <translation>No se pudo exportar: </translation>
    </message>
    <message>
        <source>não há nada chamado &quot;%1&quot; para exportar</source>
        <translation>no hay nada llamado &quot;%1&quot; que exportar</translation>
    </message>
    <message>
        <source>Livro do Excel (*.xlsx)</source>
        <translation>Libro de Excel (*.xlsx)</translation>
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
        <translation>Jaulas</translation>
    </message>
</context>
<context>
    <name>frmGeneticaAutossomas</name>
    <message>
        <source>Genes Autossomais</source>
        <translation>Genes autosómicos</translation>
    </message>
</context>
<context>
    <name>frmGeneticaLigSexo</name>
    <message>
        <source>Genes Ligados ao Sexo</source>
        <translation>Genes ligados al sexo</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ajuda do Nidoteca</source>
        <translation>Ayuda de Nidoteca</translation>
    </message>
    <message>
        <source>◀ Anterior</source>
        <translation>◀ Anterior</translation>
    </message>
    <message>
        <source>Seguinte ▶</source>
        <translation>Siguiente ▶</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>frmImportarAves</name>
    <message>
        <source>◀ Anterior</source>
        <translation>◀ Anterior</translation>
    </message>
    <message>
        <source>Seguinte ▶</source>
        <translation>Siguiente ▶</translation>
    </message>
    <message>
        <source>Colunas que não vão ser importadas: %1. Para importar uma delas, escolha o seu campo na lista acima.</source>
        <translation>Columnas que no se van a importar: %1. Para importar una de ellas, elija su campo en la lista de arriba.</translation>
    </message>
    <message>
        <source>A verificar %1 linhas...</source>
        <translation>Verificando %1 filas...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A cancelar...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Verificação cancelada: nada foi verificado.</source>
        <translation>Verificación cancelada: no se verificó nada.</translation>
    </message>
    <message>
        <source>Texto lido em %1.</source>
        <translation>Texto leído en %1.</translation>
    </message>
    <message>
        <source> Colunas não importadas: %1.</source>
        <translation> Columnas no importadas: %1.</translation>
    </message>
    <message>
        <source>Linhas %1 a %2 de %3 (página %4 de %5)</source>
        <translation>Filas %1 a %2 de %3 (página %4 de %5)</translation>
    </message>
    <message>
        <source>Importar Aves</source>
        <translation>Importar aves</translation>
    </message>
    <message>
        <source>(não importar)</source>
        <translation>(no importar)</translation>
    </message>
    <message>
        <source>&amp;Ficheiro:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Escolher…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>&amp;Ler</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>Colunas do ficheiro e campos do Plantel</source>
        <translation>Columnas del archivo y campos del plantel</translation>
    </message>
    <message>
        <source>Coluna do ficheiro</source>
        <translation>Columna del archivo</translation>
    </message>
    <message>
        <source>Campo do Plantel</source>
        <translation>Campo del plantel</translation>
    </message>
    <message>
        <source>Primeiro valor</source>
        <translation>Primer valor</translation>
    </message>
    <message>
        <source>&amp;Criar as espécies e raças que ainda não existam</source>
        <translation>&amp;Crear las especies y razas que aún no existan</translation>
    </message>
    <message>
        <source>&amp;Verificar</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Verificação</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Importar</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>O ficheiro não pode ser importado: </source>
        <translation>El archivo no se puede importar: </translation>
    </message>
    <message>
        <source>O ficheiro não pode ser importado.</source>
        <translation>El archivo no se puede importar.</translation>
    </message>
    <message>
        <source>%1 linhas de aves, %2 colunas</source>
        <translation>%1 filas de aves, %2 columnas</translation>
    </message>
    <message>
        <source>%1 linhas: %2 aceites, %3 recusadas.</source>
        <translation>%1 filas: %2 aceptadas, %3 rechazadas.</translation>
    </message>
    <message>
        <source> Espécies a criar: %1.</source>
        <translation> Especies que crear: %1.</translation>
    </message>
    <message>
        <source> Raças a criar: %1.</source>
        <translation> Razas que crear: %1.</translation>
    </message>
    <message>
        <source> Corrija as linhas recusadas no ficheiro (ou a escolha das colunas) e verifique de novo: nada é importado enquanto houver linhas recusadas.</source>
        <translation> Corrija las filas rechazadas en el archivo (o la elección de las columnas) y verifique de nuevo: no se importa nada mientras haya filas rechazadas.</translation>
    </message>
    <message>
        <source>Recusada: </source>
        <translation>Rechazada: </translation>
    </message>
    <message>
        <source>Aceite</source>
        <translation>Aceptada</translation>
    </message>
    <message>
        <source>Nada foi importado: </source>
        <translation>No se importó nada: </translation>
    </message>
    <message>
        <source>%1 aves importadas para o Plantel.</source>
        <translation>%1 aves importadas al plantel.</translation>
    </message>
    <message>
        <source>um ficheiro .csv ou .xlsx com uma linha de títulos</source>
        <translation>un archivo .csv o .xlsx con una fila de títulos</translation>
    </message>
    <message>
        <source>Folhas de cálculo (*.csv *.xlsx);;Todos (*)</source>
        <translation>Hojas de cálculo (*.csv *.xlsx);;Todos (*)</translation>
    </message>
    <message>
        <source>; texto em %1</source>
        <translation>; texto en %1</translation>
    </message>
</context>
<context>
    <name>frmInfPessoal</name>
    <message>
        <source>Informação Pessoal</source>
        <translation>Información personal</translation>
    </message>
    <message>
        <source> Nome</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Morada</source>
        <translation> Dirección</translation>
    </message>
    <message>
        <source> Cód. Postal</source>
        <translation> Cód. postal</translation>
    </message>
    <message>
        <source> Telefone</source>
        <translation> Teléfono</translation>
    </message>
    <message>
        <source> Telemóvel</source>
        <translation> Móvil</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Prémios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Deseja sair sem gravar as alterações S\N?</source>
        <translation>¿Desea salir sin grabar los cambios S\N?</translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Automático</source>
        <comment>idioma: o do sistema</comment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Não foi possível guardar o idioma em %1.</source>
        <translation>No se pudo guardar el idioma en %1.</translation>
    </message>
    <message>
        <source>O idioma muda quando o programa voltar a ser aberto.</source>
        <translation>El idioma cambia la próxima vez que se abra el programa.</translation>
    </message>
    <message>
        <source>&amp;Informação Pessoal</source>
        <translation>&amp;Información personal</translation>
    </message>
    <message>
        <source>&amp;Tabelas</source>
        <translation>&amp;Tablas</translation>
    </message>
    <message>
        <source>&amp;Gaiolas</source>
        <translation>&amp;Jaulas</translation>
    </message>
    <message>
        <source>&amp;Calculadora genética</source>
        <translation>&amp;Calculadora genética</translation>
    </message>
    <message>
        <source>&amp;Genética</source>
        <translation>&amp;Genética</translation>
    </message>
    <message>
        <source>&amp;Autossomais</source>
        <translation>&amp;Autosómicos</translation>
    </message>
    <message>
        <source>&amp;Ligados ao Sexo</source>
        <translation>&amp;Ligados al sexo</translation>
    </message>
    <message>
        <source>&amp;Aves</source>
        <translation>&amp;Aves</translation>
    </message>
    <message>
        <source>&amp;Espécies</source>
        <translation>&amp;Especies</translation>
    </message>
    <message>
        <source>&amp;Raças</source>
        <translation>&amp;Razas</translation>
    </message>
    <message>
        <source>&amp;Estado</source>
        <translation>E&amp;stado</translation>
    </message>
    <message>
        <source>&amp;Plantel</source>
        <translation>&amp;Plantel</translation>
    </message>
    <message>
        <source>&amp;Importar aves…</source>
        <translation>&amp;Importar aves…</translation>
    </message>
    <message>
        <source>&amp;Criações</source>
        <translation>&amp;Crías</translation>
    </message>
    <message>
        <source>Registo de Criações</source>
        <translation>Registro de crías</translation>
    </message>
    <message>
        <source>Ovos Postos</source>
        <translation>Huevos puestos</translation>
    </message>
    <message>
        <source>&amp;Crias</source>
        <translation>&amp;Pichones</translation>
    </message>
    <message>
        <source>&amp;Planeador de casais</source>
        <translation>&amp;Planificador de parejas</translation>
    </message>
    <message>
        <source>Estado Das Crias</source>
        <translation>Estado de los pichones</translation>
    </message>
    <message>
        <source>Ar&amp;quivo</source>
        <translation>Arc&amp;hivo</translation>
    </message>
    <message>
        <source>&amp;Importar base de dados…</source>
        <translation>&amp;Importar base de datos…</translation>
    </message>
    <message>
        <source>&amp;Ferramentas</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Ajuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Sobre...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Nidoteca - %1</source>
        <translation>Nidoteca - %1</translation>
    </message>
    <message>
        <source>Épocas co&amp;mparadas</source>
        <translation>Temporadas co&amp;mparadas</translation>
    </message>
    <message>
        <source>A&amp;genda</source>
        <translation>A&amp;genda del aviario</translation>
    </message>
    <message>
        <source>Agenda: %1 hoje, %2 em atraso</source>
        <translation>Agenda: %1 hoy, %2 con retraso</translation>
    </message>
    <message>
        <source>Tarefas da agenda para hoje e em atraso</source>
        <translation>Tareas de la agenda para hoy y con retraso</translation>
    </message>
    <message>
        <source>&amp;Telemóvel no aviário</source>
        <translation>&amp;Móvil en el aviario</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Opções Gerais</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Bases de dados</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>Opções das Bases de dados</source>
        <translation>Opciones de las bases de datos</translation>
    </message>
    <message>
        <source>Sample %1</source>
        <translation>Ejemplo %1</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aplicar</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Place code here to set options and close dialog!</source>
        <translation>¡Ponga aquí el código que aplica las opciones y cierra el diálogo!</translation>
    </message>
    <message>
        <source>Place code here to set options w/o closing dialog!</source>
        <translation>¡Ponga aquí el código que aplica las opciones sin cerrar el diálogo!</translation>
    </message>
</context>
<context>
    <name>frmOvosPostos</name>
    <message>
        <source>Ovos Postos</source>
        <translation>Huevos puestos</translation>
    </message>
</context>
<context>
    <name>frmPlaneador</name>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>(todos os machos)</source>
        <translation>(todos los machos)</translation>
    </message>
    <message>
        <source>(todas as fêmeas)</source>
        <translation>(todas las hembras)</translation>
    </message>
    <message>
        <source>escolha uma raça, um macho ou uma fêmea</source>
        <translation>elija una raza, un macho o una hembra</translation>
    </message>
    <message>
        <source>escolha um macho ou uma fêmea</source>
        <translation>elija un macho o una hembra</translation>
    </message>
    <message>
        <source>%1 machos × %2 fêmeas são %3 casais, mais do que os %4 que se ordenam de uma vez: %5.</source>
        <translation>%1 machos × %2 hembras son %3 parejas, más que las %4 que se ordenan de una vez: %5.</translation>
    </message>
    <message>
        <source>%1 casais, do menos ao mais consanguíneo (todas as gerações)</source>
        <translation>%1 parejas, de la menos a la más consanguínea (todas las generaciones)</translation>
    </message>
    <message>
        <source>Planeador de casais</source>
        <translation>Planificador de parejas</translation>
    </message>
    <message>
        <source>(todas as raças)</source>
        <translation>(todas las razas)</translation>
    </message>
    <message>
        <source>Casal</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Melhores casais</source>
        <translation>Mejores parejas</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Gerações de antepassados das crias consideradas (os pais são a primeira)</source>
        <translation>Generaciones de antepasados de las crías que se tienen en cuenta (los padres son la primera)</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Imprimir a página do casal</source>
        <translation>Imprimir la página de la pareja</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Guardar a página do casal num ficheiro PDF</source>
        <translation>Guardar la página de la pareja en un archivo PDF</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Gerações</source>
        <translation>Generaciones</translation>
    </message>
    <message>
        <source>F das crias</source>
        <translation>F de las crías</translation>
    </message>
    <message>
        <source>Antepassados comuns %1 x %2</source>
        <translation>Antepasados comunes %1 x %2</translation>
    </message>
    <message>
        <source>Genealogia do macho</source>
        <translation>Genealogía del macho</translation>
    </message>
    <message>
        <source>Genealogia da fêmea</source>
        <translation>Genealogía de la hembra</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Exportar esta lista para uma folha de cálculo</source>
        <translation>Exportar esta lista a una hoja de cálculo</translation>
    </message>
    <message>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <source>Melhores casais %1</source>
        <translation>Mejores parejas %1</translation>
    </message>
    <message>
        <source>Não há %1 de %2 no Plantel.</source>
        <translation>No hay %1 de %2 en el plantel.</translation>
    </message>
    <message>
        <source>… e mais %1 (todas na dica desta linha).</source>
        <translation>… y %1 más (todas en la sugerencia de esta línea).</translation>
    </message>
    <message>
        <source>Escolha primeiro a espécie.</source>
        <translation>Elija primero la especie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é %2 de %3 no Plantel.</source>
        <translation>&quot;%1&quot; no es %2 de %3 en el plantel.</translation>
    </message>
    <message>
        <source>um macho</source>
        <translation>un macho</translation>
    </message>
    <message>
        <source>uma fêmea</source>
        <translation>una hembra</translation>
    </message>
    <message>
        <source>Escolha um macho e uma fêmea</source>
        <translation>Elija un macho y una hembra</translation>
    </message>
    <message>
        <source>Verde abaixo de %1, vermelho acima de %2 (definições, grupo [Inbreeding])</source>
        <translation>Verde por debajo de %1, rojo por encima de %2 (ajustes, grupo [Inbreeding])</translation>
    </message>
    <message>
        <source>Não foi possível imprimir a página do casal.</source>
        <translation>No se pudo imprimir la página de la pareja.</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Não foi possível gravar o PDF em %1.</source>
        <translation>No se pudo grabar el PDF en %1.</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Casal %1 x %2.pdf</source>
        <translation>Pareja %1 x %2.pdf</translation>
    </message>
    <message>
        <source>Duplo clique: estudar este casal. Os ovos, a eclosão e a criação de cada ave são os seus resultados passados no Registo de Criações, com todos os seus parceiros; um clique no título de uma coluna ordena por ela.</source>
        <translation>Doble clic: estudiar esta pareja. Los huevos, la eclosión y la cría de cada ave son sus resultados pasados en el Registro de crías, con todas sus parejas; un clic en el título de una columna ordena por ella.</translation>
    </message>
</context>
<context>
    <name>frmRacas</name>
    <message>
        <source>Raças</source>
        <translation>Razas</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <source>Não pode alterar a raça &apos;Cria&apos;</source>
        <translation>No puede modificar la raza &apos;Cria&apos;</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Gestão de criações de aves</source>
        <translation>Gestión de crías de aves</translation>
    </message>
</context>
<context>
    <name>frmTelemovel</name>
    <message>
        <source>Iniciar</source>
        <translation>Arrancar</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Novo código</source>
        <translation>Nuevo código</translation>
    </message>
    <message>
        <source>Esquecer</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>O código QR dos cartões das gaiolas abre a página da ave ou da ninhada</source>
        <translation>El código QR de las tarjetas de las jaulas abre la página del ave o de la nidada</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Emparelhado</source>
        <translation>Emparejado</translation>
    </message>
    <message>
        <source>Último uso</source>
        <translation>Último acceso</translation>
    </message>
    <message>
        <source>Servidor</source>
        <translation>Servidor web</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Emparelhar um telemóvel</source>
        <translation>Emparejar un móvil</translation>
    </message>
    <message>
        <source>Abra a câmara do telemóvel, ligado à rede de casa, e leia o código. O código serve uma só vez, durante 5 minutos.</source>
        <translation>Abra la cámara del móvil, conectado a la red de casa, y lea el código. El código sirve una sola vez, durante 5 minutos.</translation>
    </message>
    <message>
        <source>Telemóveis emparelhados</source>
        <translation>Móviles emparejados</translation>
    </message>
    <message>
        <source>Calendário (só leitura):</source>
        <translation>Calendario (solo lectura):</translation>
    </message>
    <message>
        <source>O código expirou: peça um novo.</source>
        <translation>El código ha caducado: pida uno nuevo.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o servidor na porta %1: %2</source>
        <translation>No se pudo iniciar el servidor en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Válido até %1.</source>
        <translation>Válido hasta %1.</translation>
    </message>
    <message>
        <source>Esquecer o telemóvel &quot;%1&quot;? Deixa de poder abrir as páginas até ser emparelhado de novo.</source>
        <translation>¿Olvidar el móvil &quot;%1&quot;? Dejará de poder abrir las páginas hasta que se empareje de nuevo.</translation>
    </message>
    <message>
        <source>Os telemóveis não podem gravar nesta base de dados: %1</source>
        <translation>Los móviles no pueden grabar en esta base de datos: %1</translation>
    </message>
    <message>
        <source>A servir a rede de casa na porta %1.</source>
        <translation>Sirviendo a la red de casa en el puerto %1.</translation>
    </message>
    <message>
        <source>Parado: nenhum telemóvel chega ao programa.</source>
        <translation>Detenido: ningún móvil llega al programa.</translation>
    </message>
    <message>
        <source>Telemóvel no aviário</source>
        <translation>Móvil en el aviario</translation>
    </message>
</context>
<context>
    <name>frmViewer</name>
    <message>
        <source>Viewer</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Display Custom Toolbar</source>
        <translation>Mostrar la barra de herramientas propia</translation>
    </message>
    <message>
        <source>Display Crystal Toolbar</source>
        <translation>Mostrar la barra de herramientas Crystal</translation>
    </message>
    <message>
        <source>Display Group Tree</source>
        <translation>Mostrar el árbol de grupos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Form Load</source>
        <translation>Carga del formulario</translation>
    </message>
    <message>
        <source>Error: %1
<byte value="xd"/>%2</source>
        <translation>Error: %1
<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>A preparar a listagem &quot;%1&quot;...</source>
        <translation>Preparando el listado &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A cancelar...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>o texto do código QR &quot;%1%2&quot; não cabe num código QR (%3 bytes; no máximo cerca de 2300)</source>
        <translation>el texto del código QR &quot;%1%2&quot; no cabe en un código QR (%3 bytes; como máximo unos 2300)</translation>
    </message>
</context>
</TS>
