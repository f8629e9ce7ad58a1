-- Schema version 2: the aviary's agenda. The days after laying or hatching
-- on which a species' eggs are candled, its chicks ringed and weaned; the
-- treatment plans, the doses given and the lines each dose wrote in the
-- birds' memos; the tasks a breeder postponed.

-- Days after laying on which an egg is candled ("Verificar fertilidade"),
-- and after hatching on which a chick is ringed and separated from its
-- parents. NULL: the species gets no such task.
ALTER TABLE [Especies] ADD COLUMN [Dias Verificar Fertilidade] INTEGER CHECK ([Dias Verificar Fertilidade] IS NULL OR [Dias Verificar Fertilidade] BETWEEN 0 AND 365);
ALTER TABLE [Especies] ADD COLUMN [Dias Anilhar] INTEGER CHECK ([Dias Anilhar] IS NULL OR [Dias Anilhar] BETWEEN 0 AND 365);
ALTER TABLE [Especies] ADD COLUMN [Dias Separar] INTEGER CHECK ([Dias Separar] IS NULL OR [Dias Separar] BETWEEN 0 AND 365);

-- The reference species' figures, alike for an upgraded aviary and a new one
-- (whose reference rows are written before the steps run).
UPDATE [Especies] SET [Dias Verificar Fertilidade] = 6, [Dias Anilhar] = 6, [Dias Separar] = 24 WHERE [Nome] = 'Canário';
UPDATE [Especies] SET [Dias Verificar Fertilidade] = 7, [Dias Anilhar] = 8, [Dias Separar] = 38 WHERE [Nome] = 'Periquito-comum';
UPDATE [Especies] SET [Dias Verificar Fertilidade] = 7, [Dias Anilhar] = 8, [Dias Separar] = 49 WHERE [Nome] = 'Caturra';
UPDATE [Especies] SET [Dias Verificar Fertilidade] = 6, [Dias Anilhar] = 8, [Dias Separar] = 35 WHERE [Nome] = 'Mandarim';
UPDATE [Especies] SET [Dias Verificar Fertilidade] = 7, [Dias Anilhar] = 9, [Dias Separar] = 42 WHERE [Nome] = 'Diamante-de-gould';
UPDATE [Especies] SET [Dias Verificar Fertilidade] = 7, [Dias Anilhar] = 12, [Dias Separar] = 49 WHERE [Nome] = 'Agapornis';

-- A treatment plan: a product given on a first date and then every
-- Intervalo days, Doses times in all, to the birds of the stock it covers.
-- Abrange: T all of the stock, E the species named in Valor, G the cage
-- coded in Valor, A the birds chosen in Tratamentos_Aves.
CREATE TABLE [Tratamentos] (
    [CodTratamento] INTEGER PRIMARY KEY AUTOINCREMENT,
    [Nome] VARCHAR(50) NOT NULL UNIQUE COLLATE NOCASE,
    [Produto] VARCHAR(100),
    [Dose] VARCHAR(100),
    [Abrange] VARCHAR(1) NOT NULL DEFAULT 'T' CHECK ([Abrange] IN ('T', 'E', 'G', 'A')),
    [Valor] VARCHAR(50),
    [Início] DATE NOT NULL,
    [Intervalo] INTEGER NOT NULL CHECK ([Intervalo] > 0),
    [Doses] INTEGER NOT NULL CHECK ([Doses] > 0)
);

-- The birds a plan that covers chosen birds (Abrange A) was given for.
CREATE TABLE [Tratamentos_Aves] (
    [CodTratamento] INTEGER NOT NULL REFERENCES [Tratamentos] ([CodTratamento]) ON DELETE CASCADE,
    [Identificação] VARCHAR(50) NOT NULL COLLATE NOCASE
);
CREATE UNIQUE INDEX [idx_Tratamentos_Aves] ON [Tratamentos_Aves] ([CodTratamento], [Identificação] COLLATE NOCASE);

-- A dose given: which of the plan's doses (1 to Doses) and the day it was given.
CREATE TABLE [Tratamentos_Doses] (
    [CodTratamento] INTEGER NOT NULL REFERENCES [Tratamentos] ([CodTratamento]) ON DELETE CASCADE,
    [Número] INTEGER NOT NULL,
    [Data] DATE NOT NULL
);
CREATE UNIQUE INDEX [idx_Tratamentos_Doses_Número] ON [Tratamentos_Doses] ([CodTratamento], [Número]);
CREATE UNIQUE INDEX [idx_Tratamentos_Doses_Data] ON [Tratamentos_Doses] ([CodTratamento], [Data]);

-- The text a dose appended to one bird's Saude_Tratamentos, exactly as it
-- was appended (with the line break before it), so undoing the dose takes
-- that text away and nothing else.
CREATE TABLE [Tratamentos_Linhas] (
    [CodTratamento] INTEGER NOT NULL,
    [Número] INTEGER NOT NULL,
    [Identificação] VARCHAR(50) NOT NULL COLLATE NOCASE,
    [Texto] TEXT NOT NULL
);
CREATE INDEX [idx_Tratamentos_Linhas] ON [Tratamentos_Linhas] ([CodTratamento], [Número]);

-- A task moved to a later day. Tarefa is the task's stable identity (the
-- UID of its calendar event); Data the day it is now due.
CREATE TABLE [Agenda_Adiamentos] (
    [Tarefa] VARCHAR(200) NOT NULL PRIMARY KEY,
    [Data] DATE NOT NULL
);

-- The agenda reads the open eggs by laying date, the hatched ones still to
-- ring or separate by hatching date, and the stock by birth date; the egg
-- lines and their clutches from these indexes alone, which hold every column
-- it reads.
CREATE INDEX [idx_Criações_Lin_Agenda_Postura] ON [Criações_Lin] ([Data de Postura], [Ninhada], [Ovo], [Nascimento Previsto], [Data de Eclosão], [Estado]) WHERE [Estado] IS NULL OR [Estado] = '';
CREATE INDEX [idx_Criações_Lin_Agenda_Eclosão] ON [Criações_Lin] ([Data de Eclosão], [Ninhada], [Ovo], [Estado], [Anilha], [Data de Separação], [Identificação]) WHERE [Anilha] IS NULL OR [Anilha] = '' OR [Data de Separação] IS NULL;
CREATE INDEX [idx_Passaros_Nascimento] ON [Passaros] ([Nascimento]);
-- Each egg line's species and cage, from the index alone.
CREATE INDEX [idx_Criações_Agenda] ON [Criações] ([Ninhada], [Espécie], [CodGaiola]);
