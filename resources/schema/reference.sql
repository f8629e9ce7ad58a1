-- Reference rows a new aviary starts with.
INSERT INTO [Sexo] VALUES ('M', 'Macho');
INSERT INTO [Sexo] VALUES ('F', 'Fêmea');
INSERT INTO [Sexo] VALUES ('D', 'Indefinido');

INSERT INTO [Passaros_Estado] VALUES ('N', 'Normal', 0, 1);
INSERT INTO [Passaros_Estado] VALUES ('R', 'Reprodutor', 1, 1);
INSERT INTO [Passaros_Estado] VALUES ('E', 'Em exposição', 0, 1);
INSERT INTO [Passaros_Estado] VALUES ('D', 'Doente', 0, 1);
INSERT INTO [Passaros_Estado] VALUES ('V', 'Vendido', 0, 0);
INSERT INTO [Passaros_Estado] VALUES ('M', 'Morto', 0, 0);

INSERT INTO [Aquisição] VALUES ('C', 'Criação própria');
INSERT INTO [Aquisição] VALUES ('P', 'Compra');
INSERT INTO [Aquisição] VALUES ('O', 'Oferta');
INSERT INTO [Aquisição] VALUES ('T', 'Troca');

INSERT INTO [Criacao_Tipo] VALUES ('N', 'Natural (pelos pais)');
INSERT INTO [Criacao_Tipo] VALUES ('A', 'Com amas');
INSERT INTO [Criacao_Tipo] VALUES ('M', 'À mão');

INSERT INTO [Saida_Tipo] VALUES ('V', 'Venda');
INSERT INTO [Saida_Tipo] VALUES ('M', 'Morte');
INSERT INTO [Saida_Tipo] VALUES ('O', 'Oferta');
INSERT INTO [Saida_Tipo] VALUES ('T', 'Troca');
INSERT INTO [Saida_Tipo] VALUES ('F', 'Fuga');

INSERT INTO [Criações_Status] VALUES ('A', 'Em curso');
INSERT INTO [Criações_Status] VALUES ('C', 'Concluída');
INSERT INTO [Criações_Status] VALUES ('X', 'Abandonada');

-- Outcome states: at most one flag each; "Eclodido" is the hatched state.
INSERT INTO [Ovo_Estado] VALUES ('1', 'Eclodido', 1, 0, 0, 0, 0);
INSERT INTO [Ovo_Estado] VALUES ('2', 'Infértil', 0, 1, 0, 0, 0);
INSERT INTO [Ovo_Estado] VALUES ('3', 'Morte no ovo', 0, 0, 1, 0, 0);
INSERT INTO [Ovo_Estado] VALUES ('4', 'Morte em crescimento', 0, 0, 0, 1, 0);
INSERT INTO [Ovo_Estado] VALUES ('5', 'Morte por abandono', 0, 0, 0, 0, 1);
INSERT INTO [Ovo_Estado] VALUES ('6', 'Ovo partido', 0, 0, 0, 0, 0);

-- Species: clutch prefix, egg that starts incubation, incubation days, days between eggs.
INSERT INTO [Especies] ([Nome], [Prefixo], [Ovo de início de choco], [Periodo de incubação], [Intervalo de Postura]) VALUES ('Canário', 'CAN', 3, 13, 1);
INSERT INTO [Especies] ([Nome], [Prefixo], [Ovo de início de choco], [Periodo de incubação], [Intervalo de Postura]) VALUES ('Periquito-comum', 'PER', 2, 18, 2);
INSERT INTO [Especies] ([Nome], [Prefixo], [Ovo de início de choco], [Periodo de incubação], [Intervalo de Postura]) VALUES ('Caturra', 'CAT', 2, 19, 2);
INSERT INTO [Especies] ([Nome], [Prefixo], [Ovo de início de choco], [Periodo de incubação], [Intervalo de Postura]) VALUES ('Mandarim', 'MAN', 3, 14, 1);
INSERT INTO [Especies] ([Nome], [Prefixo], [Ovo de início de choco], [Periodo de incubação], [Intervalo de Postura]) VALUES ('Diamante-de-gould', 'GOU', 4, 15, 1);
INSERT INTO [Especies] ([Nome], [Prefixo], [Ovo de início de choco], [Periodo de incubação], [Intervalo de Postura]) VALUES ('Agapornis', 'AGA', 2, 23, 2);
INSERT INTO [Raca] SELECT [Nome], 'Cria' FROM [Especies];

INSERT INTO [Gaiolas] VALUES ('G01', 'Gaiola de criação 60', 60, 30, 45, 3);
INSERT INTO [Gaiolas] VALUES ('G02', 'Gaiola de criação 50', 50, 40, 40, 3);
INSERT INTO [Gaiolas] VALUES ('G03', 'Gaiola individual', 40, 25, 30, 1);
INSERT INTO [Gaiolas] VALUES ('V01', 'Voadeira', 120, 50, 60, 13);
