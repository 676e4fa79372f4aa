#include <InscricaoEstadual/InscricaoEstadual.h>

#include <QStringList>

#include <iterator>

#include <gtest/gtest.h>

using InscricaoEstadual::ConsisteInscricaoEstadual;

namespace {

struct Caso
{
    const char* uf;
    const char* numero;
    short esperado;
};

// The first valid number of each state is its well-known published example; the others
// had their check digits worked out by hand from the base digits shown in the comment.
const Caso casos[] = {
    {"AC", "01.004.823/001-12", 0},
    {"AC", "0123456789001", 0}, // 01234567890 + 0 1
    {"AC", "0123456789002", 1},
    {"AC", "0223456789001", 1}, // must start with 01
    {"AC", "012345678900", 1},

    {"AL", "240000048", 0},
    {"AL", "243500122", 0}, // 24350012 + 2
    {"AL", "248123459", 0},
    {"AL", "240000047", 1},
    {"AL", "241000045", 1}, // 24100004 + 1
    {"AL", "250000048", 1},

    {"AP", "030123459", 0}, // first range: p = 5
    {"AP", "030000020", 0}, // first range, 11 - r = 11 gives d = 0
    {"AP", "030170071", 0}, // second range: p = 9, 11 - r = 11 gives d = 1
    {"AP", "030500001", 0}, // third range: p = 0
    {"AP", "030123458", 1},
    {"AP", "030170070", 1},
    {"AP", "040123459", 1},

    {"AM", "04.145.871-0", 0},
    {"AM", "071234560", 0}, // 07123456 + 0
    {"AM", "000000027", 0}, // sum below 11: the digit is 11 - sum
    {"AM", "041458711", 1},
    {"AM", "000000026", 1},
    {"AM", "04145871", 1},

    {"BA", "123456-63", 0},  // eight digits, modulus 10
    {"BA", "612345-57", 0},  // eight digits, modulus 11
    {"BA", "71432547", 0},   // 714325 + 4 7, modulus 11
    {"BA", "1000003-06", 0}, // nine digits, modulus 10 chosen by the second digit
    {"BA", "062345699", 0},  // nine digits, modulus 11
    {"BA", "072345642", 0},
    {"BA", "12345673", 1}, // second check digit wrong
    {"BA", "12345653", 1}, // first check digit wrong
    {"BA", "100000307", 1},
    {"BA", "1234566", 1},

    {"CE", "06000001-5", 0},
    {"CE", "234567899", 0},
    {"CE", "060000016", 1},
    {"CE", "0600000155", 1},

    {"DF", "07300001001-09", 0},
    {"DF", "0701234567808", 0}, // 07012345678 + 0 8
    {"DF", "0730000100108", 1},
    {"DF", "0630000100109", 1},
    {"DF", "0930000100144", 1}, // right check digits, but 09 is no Distrito Federal prefix

    {"ES", "999999990", 0},
    {"ES", "081234562", 0},
    {"ES", "999999991", 1},
    {"ES", "99999999", 1},

    {"GO", "10.987.654-7", 0},
    {"GO", "150123450", 0},
    {"GO", "101031051", 0}, // remainder 1 inside the special range gives 1
    {"GO", "101200030", 0}, // remainder 1 outside it gives 0
    {"GO", "110944020", 0}, // the one number valid with either digit
    {"GO", "110944021", 0},
    {"GO", "101031050", 1},
    {"GO", "109876546", 1},
    {"GO", "129876547", 1}, // prefix 12 is not a Goiás number

    {"MA", "120000385", 0},
    {"MA", "123456789", 0},
    {"MA", "120000384", 1},
    {"MA", "130000385", 1},

    {"MT", "0013000001-9", 0},
    {"MT", "00132039397", 0},
    {"MT", "132039397", 0}, // leading zeros may be left out
    {"MT", "00132039396", 1},
    {"MT", "001320393970", 1},  // the digits shifted: 01320393970 has digit 4
    {"MT", "101320393977", 1},  // twelve digits with no leading zero to spare
    {"MT", "0001320393976", 1}, // the extra zeros do not change a wrong digit

    {"MS", "283115947", 0},
    {"MS", "287654320", 0},
    {"MS", "283115948", 1},
    {"MS", "293115947", 1},

    {"MG", "062.307.904/0081", 0},
    {"MG", "3170010000151", 0},
    {"MG", "4330400100081", 0},
    {"MG", "0623079040071", 1}, // first check digit wrong
    {"MG", "0623079040082", 1}, // second check digit wrong
    {"MG", "062307904008", 1},

    {"PA", "15-999999-5", 0},
    {"PA", "151234566", 0},
    {"PA", "159999996", 1},
    {"PA", "169999995", 1},

    {"PB", "06000001-5", 0},
    {"PB", "160987652", 0},
    {"PB", "160987653", 1},
    {"PB", "16098765", 1},

    {"PR", "123.45678-50", 0},
    {"PR", "9012345663", 0},
    {"PR", "1234567851", 1},
    {"PR", "1234567840", 1},
    {"PR", "123456785", 1},

    {"PE", "0321418-40", 0}, // nine digits, two check digits
    {"PE", "123456797", 0},
    {"PE", "18.1.001.0000004-9", 0}, // fourteen digits, one check digit
    {"PE", "18100100001231", 0},
    {"PE", "032141841", 1},
    {"PE", "18100100000048", 1},
    {"PE", "1810010000004", 1},

    {"PI", "012345679", 0},
    {"PI", "193456788", 0},
    {"PI", "012345678", 1},
    {"PI", "0123456790", 1},

    {"RJ", "99.999.99-3", 0},
    {"RJ", "12345674", 0},
    {"RJ", "781234561", 1}, // nine digits
    {"RJ", "99999994", 1},

    {"RN", "20.040.040-1", 0},   // nine digits
    {"RN", "20.0.040.040-0", 0}, // ten digits
    {"RN", "201234564", 0},
    {"RN", "2012345670", 0},
    {"RN", "200400402", 1},
    {"RN", "210400401", 1},

    {"RS", "224/3658792", 0},
    {"RS", "0961234563", 0},
    {"RS", "2243658791", 1},
    {"RS", "224365879", 1},

    {"RO", "101.62521-3", 0},     // older nine-digit form
    {"RO", "0000000062521-3", 0}, // fourteen digits
    {"RO", "12345678901231", 0},
    {"RO", "101625214", 1},
    {"RO", "00000000625212", 1},
    {"RO", "0000000625213", 1},

    {"RR", "24006628-1", 0},
    {"RR", "241234568", 0},
    {"RR", "240066282", 1},
    {"RR", "250066281", 1},

    {"SC", "251.040.852", 0},
    {"SC", "259876542", 0},
    {"SC", "251040853", 1},
    {"SC", "25104085", 1},

    {"SP", "110.042.490.114", 0},
    {"SP", "514112032013", 0},
    {"SP", "P-01100424.3/002", 0}, // rural producer
    {"SP", "P-02345678.4/001", 0},
    {"SP", "P123456785123", 1}, // right check digit, but a producer number has 0 after the P
    {"SP", "P645098352111", 1},
    {"SP", "110042491114", 1}, // ninth digit wrong
    {"SP", "110042490115", 1}, // twelfth digit wrong
    {"SP", "P-01100424.4/002", 1},
    {"SP", "011004243002", 1}, // the rural number without its P
    {"SP", "11004249011", 1},

    {"SE", "27123456-3", 0},
    {"SE", "274567890", 0},
    {"SE", "271234564", 1},
    {"SE", "2712345630", 1},

    {"TO", "29010227836", 0}, // older form with company type 01
    {"TO", "29020227836", 0}, // company type 02, left out of the digit
    {"TO", "290227836", 0},   // current nine-digit form
    {"TO", "290345677", 0},
    {"TO", "29040227836", 1}, // company type 04 does not exist
    {"TO", "29010227835", 1},
    {"TO", "290227837", 1},
};

// Numbers the states issue that an older reading of their rules refused.
const Caso emitidosRecusadosAntes[] = {
    // Alagoas: the third digit is no longer limited to 0, 3, 5, 7 or 8.
    {"AL", "241178045", 0},
    {"AL", "241000041", 0},
    {"AL", "242258174", 0},
    {"AL", "246123451", 0},
    {"AL", "249123452", 0},
    {"AL", "241178046", 1},
    {"AL", "246123450", 1},
    // Distrito Federal: numbers beginning with 08 as well as 07.
    {"DF", "0800000100120", 0},
    {"DF", "08.123.456/789-52", 0},
    {"DF", "0800000100121", 1},
    {"DF", "0812345678942", 1},
    // Mato Grosso: one more leading zero (twelve digits), read as the eleven-digit number.
    {"MT", "000132039397", 0},
    {"MT", "0000130000019", 0},
    {"MT", "0.0013.183.780-0", 0},
    {"MT", "000132039398", 1},
};

// Published examples and real numbers that open validators test against, with the wrong
// ones they refuse: a second opinion on every state's rule.
const Caso segundaOpiniao[] = {
    {"AC", "01.010.382/001-68", 0}, {"AC", "01.004.528/001-84", 0},  {"AC", "01.004.923/201-12", 1},
    {"AC", "02.004.923/201-55", 1}, {"AL", "240273044", 0},          {"AL", "213178044", 1},
    {"AL", "240178040", 1},         {"AP", "030183458", 0},          {"AP", "030177041", 0},
    {"AP", "030077090", 0},         {"AP", "038608910", 0},          {"AP", "031123459", 1},
    {"AP", "040077098", 1},         {"AM", "99.999.999-0", 0},       {"AM", "19.871.230-8", 0},
    {"AM", "99.912.999-0", 1},      {"BA", "090493-87", 0},          {"BA", "723024-69", 0},
    {"BA", "923024-76", 0},         {"BA", "0629333-16", 0},         {"BA", "6112345-35", 0},
    {"BA", "9123024-90", 0},        {"BA", "026456-63", 1},          {"BA", "602355-57", 1},
    {"BA", "1010203-06", 1},        {"BA", "6102355-57", 1},         {"CE", "06.687526-9", 0},
    {"CE", "14-740351-0", 0},       {"CE", "15740351-5", 1},         {"DF", "07.401.321/001-03", 0},
    {"DF", "0745770500212", 0},     {"DF", "07301002001-09", 1},     {"ES", "082.560.67-6", 0},
    {"ES", "19871230-8", 0},        {"ES", "99912999-0", 1},         {"GO", "10.115.996-1", 0},
    {"GO", "10.113.995-0", 0},      {"GO", "10.957.654-7", 1},       {"MA", "122409892", 0},
    {"MA", "12.104.376-2", 0},      {"MA", "060000015", 1},          {"MA", "127403510", 1},
    {"MT", "0013046011-7", 0},      {"MT", "13.183.780-0", 0},       {"MT", "0013046011-9", 1},
    {"MS", "280000383", 0},         {"MS", "282757961", 0},          {"MS", "280000015", 1},
    {"MS", "127403515", 1},         {"MG", "0629566160029", 0},      {"MG", "1940518120024", 0},
    {"MG", "062.347.934/0081", 1},  {"PA", "15-740351-3", 0},        {"PA", "15.207.186-5", 0},
    {"PA", "15-740351-5", 1},       {"PA", "14-740351-0", 1},        {"PB", "14-740351-0", 0},
    {"PB", "15740351-5", 1},        {"PR", "153.07274-47", 0},       {"PR", "70.122.155-97", 0},
    {"PR", "153.07274-50", 1},      {"PE", "0192310-24", 0},         {"PE", "046.0814-37", 0},
    {"PE", "1321418-40", 1},        {"PE", "18.1.001.0000005-9", 1}, {"PI", "19.301.656-7", 0},
    {"PI", "147403510", 0},         {"PI", "157403515", 1},          {"RJ", "40.732.12-8", 0},
    {"RJ", "78527323", 0},          {"RJ", "40.732.12-3", 1},        {"RN", "20.0.340.040-0", 0},
    {"RN", "200174789", 0},         {"RN", "20.042.140-1", 1},       {"RN", "20.0.341.140-0", 1},
    {"RS", "024/0440013", 0},       {"RS", "153/0153554", 0},        {"RS", "224/4658792", 1},
    {"RO", "0601230662521-7", 0},   {"RO", "0000101126566-1", 0},    {"RO", "0601230662521-3", 1},
    {"RR", "24001755-6", 0},        {"RR", "24008266-8", 0},         {"RR", "24002676-8", 1},
    {"SC", "251.341.852", 0},       {"SC", "255.422.385", 0},        {"SC", "251.321.852", 1},
    {"SP", "114.814.878.119", 0},   {"SP", "635.391.508.115", 0},    {"SP", "p-01100524.0/002", 0},
    {"SP", "110.045.490.124", 1},   {"SP", "P-358874770.9/710", 1},  {"SP", "A-01100524.0/002", 1},
    {"SE", "14-740351-0", 0},       {"SE", "15740351-5", 1},         {"TO", "29 01 022783 6", 0},
    {"TO", "29.378.201-6", 0},      {"TO", "29010237336", 1},        {"TO", "29090227836", 1},
};

void conferir(const Caso* inicio, const Caso* fim)
{
    for (const Caso* c = inicio; c != fim; ++c)
        EXPECT_EQ(
            ConsisteInscricaoEstadual(QString::fromLatin1(c->numero), QString::fromLatin1(c->uf)),
            c->esperado)
            << c->uf << " " << c->numero;
}

} // namespace

TEST(InscricaoEstadual, NumerosEmitidosQueEramRecusados)
{
    conferir(std::begin(emitidosRecusadosAntes), std::end(emitidosRecusadosAntes));
}

TEST(InscricaoEstadual, SegundaOpiniao)
{
    conferir(std::begin(segundaOpiniao), std::end(segundaOpiniao));
}

TEST(InscricaoEstadual, CadaEstadoPelaSuaRegra)
{
    conferir(std::begin(casos), std::end(casos));
}

TEST(InscricaoEstadual, TodosOsVinteESeteEstadosTemRegra)
{
    const QStringList ufs = QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI "
                                           "RJ RN RS RO RR SC SP SE TO")
                                .split(' ');
    ASSERT_EQ(ufs.size(), 27);
    for (const QString& uf : ufs) {
        EXPECT_NE(ConsisteInscricaoEstadual(QStringLiteral("1"), uf),
                  InscricaoEstadual::UfDesconhecida)
            << uf.toStdString();
        int validos = 0;
        for (const Caso& c : casos)
            if (uf == QLatin1String(c.uf) && c.esperado == 0)
                ++validos;
        EXPECT_GE(validos, 2) << uf.toStdString();
    }
}

TEST(InscricaoEstadual, CodigoDoEstado)
{
    EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("110042490114"), QStringLiteral(" sp ")), 0);
    EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("110042490114"), QStringLiteral("XX")),
              InscricaoEstadual::UfDesconhecida);
    EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("110042490114"), QString()),
              InscricaoEstadual::UfDesconhecida);
}

TEST(InscricaoEstadual, TextoQueNaoENumero)
{
    const struct
    {
        const char* uf;
        const char* numero;
    } invalidos[] = {
        {"SP", ""},
        {"SP", "ISENTO"},
        {"ES", "99999999O"},  // letter O for a zero
        {"RJ", "P9999999-3"}, // the P form belongs to São Paulo only
        {"SP", "11P0424901 14"},
        {"SC", "---"},
    };
    for (const auto& c : invalidos)
        EXPECT_EQ(
            ConsisteInscricaoEstadual(QString::fromLatin1(c.numero), QString::fromLatin1(c.uf)),
            InscricaoEstadual::Invalida)
            << c.uf << " " << c.numero;
    // a lower-case p is the same rural mark
    EXPECT_EQ(ConsisteInscricaoEstadual(QStringLiteral("p011004243002"), QStringLiteral("SP")), 0);
}
