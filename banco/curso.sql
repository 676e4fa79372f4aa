-- The starting course of a new installation: typing exercises in course order
-- (the learner advances by ID within a type), songs for the piano, and the games register.
-- Line breaks inside a text are typed with Enter.
-- Columns: Tipo 0 Digitação, 1 Musical; Modulo 0 Iniciante, 1 Intermediário, 2 Avançado,
-- 3 Numérico; PosicaoDedo 0 Indefinido, 1 Numérico Direito, 2 Numérico Topo, 3 Qwerty,
-- 4 Asdfg, 5 Zxcvb.

INSERT INTO tblExercicios (Descricao, Modulo, Exercicio, QdeErros, TempoMax, Pontos, Criador, Bloqueado, Site, Tipo, PosicaoDedo) VALUES
-- Iniciante: linha central
('Linha central: asdfg', 0, 'asdfg asdfg gfdsa gfdsa aaa sss ddd fff ggg asdfg gfdsa', 10, 2, 1, 'Equipe Ortavo', 1, '', 0, 4),
('Linha central: çlkjh', 0, 'çlkjh çlkjh hjklç hjklç ççç lll kkk jjj hhh çlkjh hjklç', 10, 2, 1, 'Equipe Ortavo', 1, '', 0, 4),
('Linha central: as duas mãos', 0, 'asdfg çlkjh asdfg çlkjh gfdsa hjklç fj fj dk dk sl sl aç aç gh gh', 10, 2, 1.5, 'Equipe Ortavo', 1, '', 0, 4),
('Linha central: alternando', 0, 'fjfj dkdk slsl açaç ghgh fjdksla çlkjhgfdsa hgfdsa jklç fjdksla', 10, 2, 1.5, 'Equipe Ortavo', 1, '', 0, 4),
('Primeiras palavras', 0, 'asa sala fala fada gala saga alga falha galha sala fada asa', 10, 3, 2, 'Equipe Ortavo', 1, '', 0, 4),
('Palavras da linha central', 0, 'salada falsa alas lajas fadas salas falhas alça laça faça', 12, 3, 2, 'Equipe Ortavo', 1, '', 0, 4),
-- Iniciante: linha superior
('Linha superior: qwert', 0, 'qwert qwert trewq trewq frf ftf ded sws aqa qwert trewq', 10, 2, 2, 'Equipe Ortavo', 1, '', 0, 3),
('Linha superior: yuiop', 0, 'yuiop yuiop poiuy poiuy juj jyj kik lol çpç yuiop poiuy', 10, 2, 2, 'Equipe Ortavo', 1, '', 0, 3),
('Linha superior e central', 0, 'quase toda terra pela rua fruta sopa pato gato dedo tudo', 12, 3, 2.5, 'Equipe Ortavo', 1, '', 0, 3),
('Palavras com a linha superior', 0, 'porta tijolo quilo louça prato leite queijo futuro roupa praia', 12, 3, 2.5, 'Equipe Ortavo', 1, '', 0, 3),
-- Iniciante: linha inferior
('Linha inferior: zxcvb', 0, 'zxcvb zxcvb bvcxz bvcxz fvf fbf dcd sxs aza zxcvb bvcxz', 10, 2, 2, 'Equipe Ortavo', 1, '', 0, 5),
('Linha inferior: nm,.;', 0, 'nm,.; nm,.; ;.,mn ;.,mn jnj jmj k,k l.l ç;ç nm,.; ;.,mn', 10, 2, 2, 'Equipe Ortavo', 1, '', 0, 5),
('Palavras com a linha inferior', 0, 'zebra cavalo vaca boneco nuvem caneca bambu banco zinco xadrez', 12, 3, 3, 'Equipe Ortavo', 1, '', 0, 5),
('Todas as linhas', 0, 'o gato subiu no muro. a vaca comeu capim. o menino joga bola.', 14, 3, 3, 'Equipe Ortavo', 1, '', 0, 0),
('Frases simples', 0, 'a casa de minha vizinha tem um jardim com flores amarelas.', 14, 3, 3.5, 'Equipe Ortavo', 1, '', 0, 0),
-- Intermediário: maiúsculas, acentos e pontuação
('Letras maiúsculas', 1, 'Ana Bruno Carla Diego Elisa Fernando Gabriela Hugo Isabel Joana', 12, 3, 4, 'Equipe Ortavo', 1, '', 0, 0),
('Nomes de cidades', 1, 'Belo Horizonte, Curitiba, Fortaleza, Manaus, Natal, Porto Alegre, Recife, Salvador.', 12, 3, 4, 'Equipe Ortavo', 1, '', 0, 0),
('Acento agudo', 1, 'café pé fé avó só já lá pá cipó baú saída país útil fácil', 14, 3, 4.5, 'Equipe Ortavo', 1, '', 0, 0),
('Acento circunflexo', 1, 'você português avô três mês ônibus lâmpada câmera pêssego', 14, 3, 4.5, 'Equipe Ortavo', 1, '', 0, 0),
('Til e cedilha', 1, 'mão pão irmã maçã limões canções coração açúcar bênção alemães', 14, 3, 5, 'Equipe Ortavo', 1, '', 0, 0),
('Acentos misturados', 1, 'A família vê o avô à tarde; ninguém lê notícias sem óculos.', 14, 4, 5, 'Equipe Ortavo', 1, '', 0, 0),
('Pontuação', 1, 'Olá! Tudo bem? Sim, estou ótimo; e você: cansado, animado ou feliz?', 14, 4, 5, 'Equipe Ortavo', 1, '', 0, 0),
('Aspas, parênteses e hífen', 1, 'Ele disse: "guarda-chuva" (não "guarda chuva") se escreve com hífen.', 16, 4, 5.5, 'Equipe Ortavo', 1, '', 0, 0),
('Dias da semana', 1, 'segunda-feira, terça-feira, quarta-feira, quinta-feira, sexta-feira, sábado e domingo', 16, 4, 5.5, 'Equipe Ortavo', 1, '', 0, 0),
('Meses do ano', 1, 'janeiro fevereiro março abril maio junho julho agosto setembro outubro novembro dezembro', 16, 4, 5.5, 'Equipe Ortavo', 1, '', 0, 0),
('Frases com maiúsculas', 1, 'O Brasil tem vinte e seis estados e o Distrito Federal. A capital é Brasília.', 16, 4, 6, 'Equipe Ortavo', 1, '', 0, 0),
('Provérbios', 1, 'Água mole em pedra dura tanto bate até que fura. Quem não arrisca não petisca.', 16, 4, 6, 'Equipe Ortavo', 1, '', 0, 0),
('Trava-línguas', 1, 'O rato roeu a roupa do rei de Roma. Três pratos de trigo para três tigres tristes.', 18, 4, 6.5, 'Equipe Ortavo', 1, '', 0, 0),
-- Avançado: frases longas e parágrafos
('Parágrafo: o teclado', 2, 'O teclado é a ferramenta mais usada de quem trabalha com o computador. Quem digita sem olhar para as teclas ganha tempo, erra menos e cansa menos a vista.', 20, 5, 7, 'Equipe Ortavo', 1, '', 0, 0),
('Parágrafo: a biblioteca', 2, 'Na biblioteca da escola há livros de histórias, de ciências e de poesia. Às sextas-feiras, os alunos escolhem um livro e o levam para ler em casa durante a semana.', 20, 5, 7, 'Equipe Ortavo', 1, '', 0, 0),
('Parágrafo: o rio', 2, 'O rio nasce pequeno entre as pedras da serra, ganha a força de muitos córregos e chega largo e calmo ao mar, depois de atravessar campos, vilas e cidades.', 22, 5, 7.5, 'Equipe Ortavo', 1, '', 0, 0),
('Carta curta', 2, 'Querida Helena,
Espero que você e sua família estejam bem.
As férias aqui foram ótimas: fomos à praia e visitamos nossos avós.
Um abraço carinhoso,
Marina', 22, 6, 8, 'Equipe Ortavo', 1, '', 0, 0),
('Receita de bolo', 2, 'Bolo simples de laranja
3 ovos, 2 xícaras de farinha, 1 xícara de açúcar e 1 copo de suco de laranja.
Bata tudo, despeje na forma untada e asse por 40 minutos em forno médio.', 22, 6, 8, 'Equipe Ortavo', 1, '', 0, 0),
('Texto técnico', 2, 'A memória do computador guarda os dados enquanto ele está ligado; o disco, por sua vez, mantém os arquivos mesmo depois que a máquina é desligada.', 24, 6, 8.5, 'Equipe Ortavo', 1, '', 0, 0),
('Diálogo', 2, '- Você vem à festa no sábado?
- Vou, sim! Posso levar o violão?
- Claro. Chegue cedo, às sete horas, para ajudar a arrumar o salão.', 24, 6, 8.5, 'Equipe Ortavo', 1, '', 0, 0),
('Texto longo: a viagem', 2, 'Saímos de madrugada, quando a cidade ainda dormia. A estrada subia a serra em curvas lentas, e a névoa cobria os vales. Ao meio-dia paramos numa pequena vila, comemos pão de queijo com café e seguimos viagem até o litoral, onde o sol se punha sobre o mar.', 26, 7, 9, 'Equipe Ortavo', 1, '', 0, 0),
('Endereços e e-mails', 2, 'Rua das Flores, 123 - Centro - CEP 01234-567; contato@exemplo.com.br; Av. Brasil, 4500, apto. 12', 24, 6, 9, 'Equipe Ortavo', 1, '', 0, 0),
('Símbolos', 2, '50% de R$ 200,00 = R$ 100,00; (a + b) / 2 = c; 3 * 4 = 12; nota #1 & nota #2; fim!', 26, 6, 9.5, 'Equipe Ortavo', 1, '', 0, 0),
('Texto de revisão', 2, 'Parabéns por chegar até aqui! Você já conhece todas as linhas do teclado, as letras maiúsculas, os acentos e a pontuação. Continue praticando um pouco todos os dias: a velocidade vem com a constância, e a precisão vem com a calma.', 28, 8, 10, 'Equipe Ortavo', 1, '', 0, 0),
-- Numérico: números na linha superior
('Números: 1 a 5', 3, '12345 54321 11 22 33 44 55 123 345 521 135 24', 10, 2, 3, 'Equipe Ortavo', 1, '', 0, 2),
('Números: 6 a 0', 3, '67890 09876 66 77 88 99 00 678 890 906 680 79', 10, 2, 3, 'Equipe Ortavo', 1, '', 0, 2),
('Datas e horários', 3, '25/12/2004 01/01/2010 15/11/1889 07:30 12:45 18:00 23:59', 12, 3, 4, 'Equipe Ortavo', 1, '', 0, 2),
('Valores em reais', 3, 'R$ 1.234,56 R$ 78,90 R$ 10,00 R$ 3.500,00 R$ 0,99', 12, 3, 4, 'Equipe Ortavo', 1, '', 0, 2),
-- Numérico: teclado numérico
('Teclado numérico: 4 5 6', 3, '456 654 445 566 464 656 4 5 6 546 465 564', 10, 2, 3, 'Equipe Ortavo', 1, '', 0, 1),
('Teclado numérico: 7 8 9', 3, '789 987 778 899 797 898 7 8 9 879 798 978', 10, 2, 3, 'Equipe Ortavo', 1, '', 0, 1),
('Teclado numérico: 1 2 3', 3, '123 321 112 233 131 232 1 2 3 213 132 312', 10, 2, 3, 'Equipe Ortavo', 1, '', 0, 1),
('Teclado numérico: 0 e vírgula', 3, '0 10 20 30 40,5 50,25 100,00 0,75 907,10 60,06', 10, 2, 3.5, 'Equipe Ortavo', 1, '', 0, 1),
('Teclado numérico: operações', 3, '12+34 56-7 8*9 100/4 25,5+4,5 3*3-1 90/3 7*8+2', 12, 3, 4, 'Equipe Ortavo', 1, '', 0, 1),
('Teclado numérico: contas', 3, '1520,35 2048,10 980,00 37,50 4096,75 12,99 365,25 7,77', 12, 3, 4.5, 'Equipe Ortavo', 1, '', 0, 1);

-- Songs: the key text names the piano keys in order (A = base note C, S = D, D = E, F, G,
-- H = A, J = B, K = the C above; sharps on Q W E R T ...); a space has no note but is typed.
INSERT INTO tblExercicios (Descricao, Modulo, Exercicio, QdeErros, TempoMax, Pontos, Criador, Bloqueado, Site, Tipo, PosicaoDedo) VALUES
('Brilha, brilha, estrelinha', 0, 'AAGGHHG FFDDSSA GGFFDDS GGFFDDS AAGGHHG FFDDSSA', 0, 0, 0, 'Tradicional', 1, '', 1, 0),
('Maria tinha um carneirinho', 0, 'DSASDDD SSS DGG DSASDDD DSSDSA', 0, 0, 0, 'Tradicional', 1, '', 1, 0),
('Ode à Alegria', 0, 'DDFGGFDSAASDDSS DDFGGFDSAASDSAA', 0, 0, 0, 'Ludwig van Beethoven', 1, '', 1, 0),
('Sino da igreja', 0, 'ASDA ASDA DFG DFG GHGFDA GHGFDA AGA AGA', 0, 0, 0, 'Tradicional', 1, '', 1, 0),
('Rema, rema, remador', 0, 'AAASD DSDFG KKKGGGDDDAAA GFDSA', 0, 0, 0, 'Tradicional', 1, '', 1, 0),
('A ponte de Londres', 0, 'GHGFDFG SDF DFG GHGFDFG SGDA', 0, 0, 0, 'Tradicional', 1, '', 1, 0),
('Ao luar', 0, 'FFFGHG FHGGF FFFGHG FHGGF GGGGSS GFDSA FFFGHG FHGGF', 0, 0, 0, 'Tradicional', 1, '', 1, 0),
('Bate o sino', 0, 'DDD DDD DGASD FFFFFDDDDSSDSG DDD DDD DGASD FFFFFDDDGGFSA', 0, 0, 0, 'James Lord Pierpont', 1, '', 1, 0),
('Minueto em Sol', 0, 'LGHJKLGG ZKLZICGG KLKJHJKJHG EGHJGJH', 0, 0, 0, 'Christian Petzold', 1, '', 1, 0);

INSERT INTO tblJogoCadastro (Nome, Descricao, Parametros, CallForm) VALUES
('Letras Cadentes', 'Digite cada letra que cai antes que ela chegue ao chão. Quanto mais pontos, mais alto o nível e mais rápida a queda.', 'asdfghjklçqwertyuiopzxcvbnm', 'frmFallingLetters');
