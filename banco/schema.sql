-- Schema of the application database "banco/Ortavo.ozw" (SQLite).
-- Yes/no columns are INTEGER 0/1; any non-zero value reads as true.

CREATE TABLE tblUsuarios (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Nome_Completo TEXT,
    Administrador INTEGER NOT NULL DEFAULT 0,
    Nome TEXT,
    Nota REAL NOT NULL DEFAULT 0,
    Senha TEXT,
    Permissoes TEXT
);

-- Exactly these twelve columns: a load assigns every column to the record.
CREATE TABLE tblExercicios (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Descricao TEXT,
    Modulo INTEGER NOT NULL DEFAULT 0,
    Exercicio TEXT,
    QdeErros INTEGER NOT NULL DEFAULT 0,
    TempoMax INTEGER NOT NULL DEFAULT 0,
    Pontos REAL NOT NULL DEFAULT 0,
    Criador TEXT,
    Bloqueado INTEGER NOT NULL DEFAULT 0,
    Site TEXT,
    Tipo INTEGER NOT NULL DEFAULT 0,
    PosicaoDedo INTEGER NOT NULL DEFAULT 0
);
-- The import looks exercises and songs up by their text.
CREATE INDEX idxExercicioTexto ON tblExercicios (Exercicio);

-- One row per user and exercise type; no key of its own.
CREATE TABLE tblUsuarioExercicio (
    ID_Usuario INTEGER NOT NULL,
    ID_Exercicio INTEGER NOT NULL
);
CREATE INDEX idxUsuarioExercicio ON tblUsuarioExercicio (ID_Usuario);

CREATE TABLE tblHistoricoExercicio (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ID_Usuario INTEGER NOT NULL,
    ID_Exercicio INTEGER NOT NULL,
    Erros INTEGER NOT NULL DEFAULT 0,
    Tempo INTEGER NOT NULL DEFAULT 0,
    Pontos REAL NOT NULL DEFAULT 0,
    Aprovado INTEGER NOT NULL DEFAULT 0,
    Data TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
);

CREATE TABLE tblJogoCadastro (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Nome TEXT NOT NULL,
    Descricao TEXT,
    Parametros TEXT,
    CallForm TEXT NOT NULL
);

CREATE TABLE tblJogoUsuario (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ID_Usuario INTEGER NOT NULL,
    ID_Jogo INTEGER NOT NULL,
    Pontos INTEGER NOT NULL DEFAULT 0,
    Nivel INTEGER NOT NULL DEFAULT 0,
    Manter INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE tblVersaoEsquema (
    Versao INTEGER NOT NULL
);
INSERT INTO tblVersaoEsquema (Versao) VALUES (1);
