-- Schema version 3: the phones paired with the program's server in the bird
-- room, and the writes they have made.

-- A paired phone. Its device token lives on the phone only; here it is kept
-- as its SHA-256 (hex), so that a copy of the database opens no door.
-- AntiForgery: the value every page that writes carries besides the cookie.
-- Forgetting a phone deletes its row: its token is refused at once.
CREATE TABLE [TEL_DISPOSITIVOS] (
    [Id] INTEGER PRIMARY KEY AUTOINCREMENT,
    [Nome] VARCHAR(100),
    [TokenHash] VARCHAR(64) NOT NULL UNIQUE,
    [AntiForgery] VARCHAR(64) NOT NULL,
    [Emparelhado] DATETIME,
    [ÚltimoUso] DATETIME
);

-- Every write a phone made, by the request id the phone gave it: a request
-- repeated after a lost answer is answered as the first one was, and writes
-- nothing again. Resposta: where the page went on to (or the refusal's text).
CREATE TABLE [TEL_PEDIDOS] (
    [IdPedido] VARCHAR(64) NOT NULL PRIMARY KEY,
    [Dispositivo] INTEGER,
    [Quando] DATETIME,
    [Resposta] TEXT
);

-- The read-only token in the calendar's address (one for the aviary; a
-- calendar application cannot keep a cookie). Shown by the window, so kept as it is.
CREATE TABLE [TEL_CALENDARIO] (
    [Token] VARCHAR(64) NOT NULL UNIQUE
);

-- The phone's search by cage and by ring answered from an index, in the
-- order the page lists them.
CREATE INDEX [idx_Criações_CodGaiola] ON [Criações] ([CodGaiola], [Ninhada]);
CREATE INDEX [idx_Passaros_Gaiola] ON [Passaros] ([Gaiola], [Identificação] COLLATE NOCASE);
CREATE INDEX [idx_Passaros_Anilha] ON [Passaros] ([Anilha], [Identificação] COLLATE NOCASE);
