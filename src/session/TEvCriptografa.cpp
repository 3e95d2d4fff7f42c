/*
 * Scrambles and restores texts with a key, in a position-dependent XOR form, its hexadecimal
 * spelling and a chained form with a random start. The first two share aplicaChave, which undoes
 * itself when applied twice, and differ in how the result is written. The chained form has its own
 * loop, in which each output byte feeds the next step. The setters convert through the plain text
 * and store the three representations together.
 */
#include "TEvCriptografa.h"

#include "ConfiguracaoSessao.h"
#include "ErroConversao.h"
#include "ErroCriptografia.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

const char kDigitos[] = "0123456789ABCDEF";

// Returns -1 for a character that is no digit; valorHex turns that into an error, while
// CriptoHexToText calculates on with it.
int valorDigito(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

void acrescentaHex(QString &saida, unsigned valor)
{
    saida += QLatin1Char(kDigitos[(valor >> 4) & 0xF]);
    saida += QLatin1Char(kDigitos[valor & 0xF]);
}

// Blank in the suite's sense: nothing but characters up to the space.
bool vazioOuBrancos(const QString &texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() <= u' '; });
}

// The value of one or two hexadecimal digits at `inicio`; anything else is a conversion error.
int valorHex(const QString &texto, qsizetype inicio)
{
    // At the end of the text this may hold a single digit, which is read alone: "A" gives 10. Past
    // the end it is empty, which is an error.
    const QString par = texto.mid(inicio, 2);
    const auto erro = [&par] {
        return ErroConversao(QStringLiteral("'%1' não é um valor hexadecimal válido.").arg(par));
    };
    if (par.isEmpty())
        throw erro();
    int valor = 0;
    for (QChar c : par) {
        const int digito = valorDigito(c);
        if (digito < 0)
            throw erro();
        valor = valor * 16 + digito;
    }
    return valor;
}

} // namespace

TEvCriptografa::TEvCriptografa(QObject *owner) : QObject(owner), FKey(ChavePadraoCriptografia())
{
}

// The index is i modulo the key's length with i from 1, so the first character uses the key's
// second one. With key "AC", position 1 gives 0x43 + 1 = 0x44 and position 2 gives 0x41 + 2 =
// 0x43. An empty key would divide by zero, hence exigeChave before each use.
char16_t TEvCriptografa::byteChave(qsizetype i) const
{
    const QChar k = FKey.at(i % FKey.size());
    return char16_t(((k.unicode() & 0xFF) + (i & 0xFF)) & 0xFF);
}

void TEvCriptografa::exigeChave(const QString &texto) const
{
    if (FKey.isEmpty() && !texto.isEmpty())
        throw ErroCriptografia(QStringLiteral("A criptografia precisa de uma chave; a chave está vazia."));
}

QString TEvCriptografa::aplicaChave(const QString &texto) const
{
    QString resultado(texto.size(), Qt::Uninitialized);
    // The key byte is at most 255, so a character's high byte passes unchanged and a second XOR
    // restores the low one.
    for (qsizetype i = 0; i < texto.size(); ++i)
        resultado[i] = QChar(char16_t(texto.at(i).unicode() ^ byteChave(i + 1)));
    return resultado;
}

QString TEvCriptografa::TextToCriptoBin(const QString &SText) const
{
    exigeChave(SText);
    QString invertido = SText;
    // Key positions count along the reversed text, so decoding must remove the key first and
    // reverse afterwards.
    std::reverse(invertido.begin(), invertido.end());
    return aplicaChave(invertido);
}

QString TEvCriptografa::CriptoBinToText(const QString &SText) const
{
    exigeChave(SText);
    QString texto = aplicaChave(SText);
    std::reverse(texto.begin(), texto.end());
    return texto;
}

QString TEvCriptografa::TextToCriptoHex(const QString &SText) const
{
    QString hex;
    hex.reserve(SText.size() * 2);
    // The mask drops the high byte, so a character above 255 cannot be recovered from the digits.
    for (QChar c : TextToCriptoBin(SText))
        acrescentaHex(hex, c.unicode() & 0xFF);
    return hex;
}

QString TEvCriptografa::CriptoHexToText(const QString &SText) const
{
    // The division ignores a last unpaired digit.
    const qsizetype m = SText.size() / 2;
    QString bin(m, Qt::Uninitialized);
    for (qsizetype j = 0; j < m; ++j) {
        const int alto = valorDigito(SText.at(2 * j));
        const int baixo = valorDigito(SText.at(2 * j + 1));
        // A character that is no digit counts as -1 and still yields a byte: "G1" gives -16 + 1 =
        // -15, masked to 241, with no error raised.
        bin[j] = QChar(char16_t((16 * alto + baixo) & 0xFF));
    }
    return CriptoBinToText(bin);
}

QString TEvCriptografa::TextToCripto128(const QString &SText) const
{
    if (vazioOuBrancos(SText) || vazioOuBrancos(FKey))
        return {};
    unsigned p = QRandomGenerator::global()->bounded(256u);
    QString saida;
    // The start value goes out first, as decoding needs it to undo the first character.
    acrescentaHex(saida, p);
    qsizetype posicao = 0;
    for (QChar c : SText) {
        posicao = posicao % FKey.size() + 1;
        // With p = 10, 'A' (65) and key character 'B' (66): 75 XOR 66 = 9, and 9 becomes the next
        // p. The position runs from 1 to the key's length, so this form starts at the key's first
        // character.
        const unsigned v = ((c.unicode() + p) % 255) ^ (FKey.at(posicao - 1).unicode() & 0xFF);
        acrescentaHex(saida, v);
        p = v;
    }
    return saida;
}

QString TEvCriptografa::Cripto128ToText(const QString &SText) const
{
    if (vazioOuBrancos(SText) || vazioOuBrancos(FKey))
        return {};
    int p = valorHex(SText, 0);
    qsizetype leitura = 2; // from 0
    qsizetype posicao = 0;
    QString texto;
    // The body runs at least once, so a text holding just the start value fails in valorHex. Later
    // rounds need a full pair, and a lone digit left after them is ignored.
    do {
        const int v = valorHex(SText, leitura);
        posicao = posicao % FKey.size() + 1;
        const int x = v ^ (FKey.at(posicao - 1).unicode() & 0xFF);
        // Undoes the sum modulo 255. With p = 200 and 'A' (65) the sum 265 became 10, and 10 - 200
        // + 255 = 65. When x equals p the result is 255.
        texto += QChar(char16_t(x > p ? x - p : x - p + 255));
        p = v;
        leitura += 2;
    } while (SText.size() > leitura + 1);
    return texto;
}

void TEvCriptografa::setKey(const QString &valor)
{
    if (valor == FKey)
        return;
    FKey = valor;
    // The stored forms belong to the old key. Since Key is applied before Text, a Text set
    // afterwards rebuilds them with the new one.
    FText.clear();
    FCriptoBin.clear();
    FCriptoHex.clear();
}

// Everything is computed before the first field changes, so a failure changes nothing.
void TEvCriptografa::atribui(const QString &texto, const QString &bin, const QString &hex)
{
    FText = texto;
    FCriptoBin = bin;
    FCriptoHex = hex;
}

void TEvCriptografa::setText(const QString &valor)
{
    if (valor != FText)
        atribui(valor, TextToCriptoBin(valor), TextToCriptoHex(valor));
}

void TEvCriptografa::setCriptoBin(const QString &valor)
{
    if (valor == FCriptoBin)
        return;
    const QString texto = CriptoBinToText(valor);
    atribui(texto, valor, TextToCriptoHex(texto));
}

void TEvCriptografa::setCriptoHex(const QString &valor)
{
    if (valor == FCriptoHex)
        return;
    const QString texto = CriptoHexToText(valor);
    // The given digits are kept as they came, lower case included, while the character form is
    // rebuilt from the decoded text.
    atribui(texto, TextToCriptoBin(texto), valor);
}
