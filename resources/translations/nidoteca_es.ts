<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>AppPaths</name>
    <message>
        <source>Não foi possível criar a pasta dos dados &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BirdGenesPanel</name>
    <message>
        <source>Carregar genes conhecidos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabela de genes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abre a tabela dos genes autossomais na espécie desta ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genes de %1 gravados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acrescenta às tabelas de genética as mutações conhecidas de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há mutações conhecidas de %1: acrescente os seus genes na tabela.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genes conhecidos de %1 carregados: %2 autossomais, %3 ligados ao sexo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClutchRemoval</name>
    <message>
        <source>O ovo Nrº. %1 da ninhada %2 tem a ave %3 no Plantel ou no Arquivo: não pode ser apagado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>falta o idioma depois de --lang (aceites: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idioma desconhecido: &quot;%1&quot; (aceites: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>só se abre uma base de dados de cada vez (&quot;%1&quot; e &quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o nome da base de dados está vazio</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrossCalculator</name>
    <message>
        <source>A descendência deste casal tem mais de %1 classes de crias (%2 genes autossómicos com mais de um resultado e %3 genes ligados ao sexo em jogo): são demais para calcular. Reduza os genes em jogo, por exemplo deixando em N os que não interessam a este casal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseFiles</name>
    <message>
        <source>&quot;%1&quot; é uma ligação que não leva a lado nenhum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; é um ficheiro, não uma pasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; está num disco só de leitura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sem permissão para escrever na pasta &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <source>é uma pasta, não um ficheiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o ficheiro não existe e não pode ser criado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de dados só para leitura: %1; nada do que mudar é gravado (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldCaptions</name>
    <message>
        <source>Espécie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anilha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raça</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data de Nascimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data da Morte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrada: Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrada: Método de Aquisição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrada: Preço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrada: Fornecedor (código do contacto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saída: Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saída: Tipo de Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saída: Preço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saída: Cliente (código do contacto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaiola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninhada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valor Estimado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CITES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso: 1ª Semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso: 2ª Semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso: 3ª Semana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso: 1º Mês</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso: 6º Mês</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peso: 1º Ano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saúde: Problemas no Nascimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saúde: Problemas de Crescimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saúde: Criação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saúde: Tratamentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saúde: Causa de Morte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saúde: Comentários</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kinship</name>
    <message>
        <source>A ave &quot;%1&quot; não pode ser o macho e a fêmea do casal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot;, dada como macho, é uma fêmea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ave &quot;%1&quot;, dada como fêmea, é um macho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indique primeiro o macho e depois a fêmea.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Gravado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impresso no ficheiro %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enviado para a impressora %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>versão %1 do esquema: não é válida (nenhuma versão do programa a escreve); o programa e a ferramenta não a abrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>versão %1 do esquema, mais recente do que a deste programa (%2): só foram verificadas as tabelas e colunas da versão %2; o programa e a ferramenta só a leem, não gravam nada nela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>A base de dados &quot;%1&quot; precisa de ser atualizada da versão %2 para a %3, mas %4. Nada foi mudado: dê outro nome a esse objeto (ou apague-o, se não faz falta) com outro programa, ou reponha uma cópia de segurança sem ele, e abra-a de novo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchemaVersion</name>
    <message>
        <source>Não foi possível abrir a base de dados &quot;%1&quot;: versão %2 do esquema inválida; reponha uma cópia de segurança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a base de dados é da versão %1 do esquema, mais recente do que a deste programa (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uma tabela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uma vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>um índice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>um gatilho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>já tem %1 &quot;%2&quot;, o nome que a versão %3 dá a %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tabela &quot;%1&quot; já tem a coluna &quot;%2&quot;, que a versão %3 acrescenta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>%1 tem um carácter invisível ou de controlo (U+%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a codificação do ficheiro não pode ser decidida: não é UTF-8, e os bytes%1 não formam texto em Windows-1252/Latin-1 (parece outra codificação, como KOI8-R ou Windows-1251): grave-o em UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a célula %1%2 tem mais de %3 caracteres (o máximo de uma célula do Excel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o livro tem um texto de mais de %1 caracteres (o máximo de uma célula do Excel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o livro tem mais de %1 textos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… (%1 caracteres)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exchange::BirdImport</name>
    <message>
        <source>%1 ambíguo: &quot;%2&quot; pode ser %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valor inválido em %1: &quot;%2&quot; (escreva um valor em euros, por exemplo 12.50 ou 1234,50; &quot;1,234&quot; e &quot;1.234&quot; podem ler-se de duas maneiras)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>número inválido em %1: &quot;%2&quot; (&quot;1,234&quot; e &quot;1.234&quot; podem ler-se de duas maneiras)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a identificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a espécie &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a raça &quot;%1&quot; da espécie %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linha %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exchange::SheetBuilder</name>
    <message>
        <source>a linha de títulos (linha %1) tem um título na coluna %2: o ficheiro não pode ter mais de %3 colunas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o ficheiro tem mais de %1 células preenchidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o ficheiro tem mais de %1 linhas de aves</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exchange::Zip</name>
    <message>
        <source>o livro tem na parte &quot;%1&quot; um texto de mais de %2 caracteres (o máximo de uma célula do Excel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCalculadora</name>
    <message>
        <source>Genes de %1 gravados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCartoes</name>
    <message>
        <source>Foram escolhidas %1 aves, e os cartões de gaiola fazem-se no máximo para %2 de cada vez: escolha menos aves (por exemplo, filtre a lista por espécie ou raça).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEspecies</name>
    <message>
        <source>A espécie tem que ter um nome.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExportar</name>
    <message>
        <source>Exportadas %1 linhas para %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmImportarAves</name>
    <message>
        <source>◀ Anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seguinte ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colunas que não vão ser importadas: %1. Para importar uma delas, escolha o seu campo na lista acima.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A verificar %1 linhas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cancelar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verificação cancelada: nada foi verificado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto lido em %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Colunas não importadas: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linhas %1 a %2 de %3 (página %4 de %5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMDI</name>
    <message>
        <source>Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automático</source>
        <comment>idioma: o do sistema</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível guardar o idioma em %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O idioma muda quando o programa voltar a ser aberto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPlaneador</name>
    <message>
        <source>Macho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(todos os machos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(todas as fêmeas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>escolha uma raça, um macho ou uma fêmea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>escolha um macho ou uma fêmea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 machos × %2 fêmeas são %3 casais, mais do que os %4 que se ordenam de uma vez: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 casais, do menos ao mais consanguíneo (todas as gerações)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>o texto do código QR &quot;%1%2&quot; não cabe num código QR (%3 bytes; no máximo cerca de 2300)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
