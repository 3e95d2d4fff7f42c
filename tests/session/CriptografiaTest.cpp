/*
 * Pins down how TEvCriptografa turns text into its character, hexadecimal and salted forms and
 * back. The first two share one calculation: the text is reversed and each character is combined
 * by xor with a key byte plus its position. The salted form chains each byte to the one before it,
 * from a start value that varies between calls. The last tests cover the properties, where setting
 * the key, the text or one of the forms changes the others.
 */
#include "ErroConversao.h"
#include "ErroCriptografia.h"
#include "TEvCriptografa.h"

#include <QMetaProperty>
#include <QSet>
#include <memory>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TEvCriptografa> comChave(const QString &chave)
{
    auto c = std::make_unique<TEvCriptografa>();
    c->setKey(chave);
    return c;
}

// Builds the string code by code, so control characters and zero can be written without going
// through an encoding.
QString latin1(std::initializer_list<int> codigos)
{
    QString s;
    for (int c : codigos)
        s += QChar(char16_t(c));
    return s;
}

TEST(TEvCriptografa, CharacterAndHexadecimalFormsOfKnownTexts)
{
    // Traced for the key "ab": 'z' 0x7A xor 0x63 gives 0x19, 'y' 0x79 xor 0x63 gives 0x1A and 'x'
    // 0x78 xor 0x65 gives 0x1D. Position 1 takes the second key character, position 2 the first,
    // and so on in turn.
    const struct
    {
        QString chave;
        QString texto;
        QString bin;
        QString hex;
    } casos[] = {
        // One character, one-character key: the key byte is K(1) + 1.
        {"#", "A", latin1({0x41 ^ 0x24}), "65"},
        // Reversed "zyx"; key bytes 'b'+1, 'a'+2, 'b'+3.
        {"ab", "xyz", latin1({0x19, 0x1A, 0x1D}), "191A1D"},
        // K(1) + 1 wraps to 0 at 256.
        {latin1({0xFF}), "A", "A", "41"},
        {"!#$%", "", "", ""},
    };
    for (const auto &c : casos) {
        const auto cripto = comChave(c.chave);
        EXPECT_EQ(cripto->TextToCriptoBin(c.texto), c.bin) << c.texto.toStdString();
        EXPECT_EQ(cripto->TextToCriptoHex(c.texto), c.hex) << c.texto.toStdString();
        EXPECT_EQ(cripto->CriptoBinToText(c.bin), c.texto);
        EXPECT_EQ(cripto->CriptoHexToText(c.hex), c.texto);
    }
}

TEST(TEvCriptografa, PositionEntersTheKeyByteWithItsLowEightBitsOnly)
{
    const auto cripto = comChave("!");
    // 300 equal characters go past position 256 and make the reversal invisible, so differences in
    // the result come from the position alone.
    const QString bin = cripto->TextToCriptoBin(QString(300, u'A'));
    ASSERT_EQ(bin.size(), 300);
    // 0x21 + 255 is 0x120; its low eight bits are 0x20, and 0x41 xor 0x20 gives 0x61.
    EXPECT_EQ(bin.at(254).unicode(), 0x41 ^ ((0x21 + 255) & 0xFF)); // position 255
    EXPECT_EQ(bin.at(255).unicode(), 0x41 ^ 0x21);                  // position 256 adds 0 again
    // Index 256 is position 257, whose low eight bits are 1, the same as for position 1.
    EXPECT_EQ(bin.at(0), bin.at(256));
    EXPECT_EQ(cripto->CriptoBinToText(bin), QString(300, u'A'));
}

TEST(TEvCriptografa, HexadecimalDecodingTolerance)
{
    const auto cripto = comChave("ab");
    EXPECT_EQ(cripto->CriptoHexToText("191A1D0"), "xyz"); // last unpaired digit ignored
    EXPECT_EQ(cripto->CriptoHexToText("191a1d"), "xyz");  // lower case
    EXPECT_EQ(cripto->CriptoHexToText("1"), "");
    // A non-digit counts as -1: "Z1" is 16 * -1 + 1, that is 0xF1.
    EXPECT_EQ(cripto->CriptoHexToText("Z1"), cripto->CriptoHexToText("F1"));
    // Both digits count as -1 here: 16 * -1 - 1 is -17, that is 0xEF.
    EXPECT_EQ(cripto->CriptoHexToText("ZZ"), cripto->CriptoHexToText("EF"));
}

TEST(TEvCriptografa, CodesAboveTwoHundredFiftyFiveLoseTheirHighByteInHexadecimal)
{
    const auto cripto = comChave("#%&*");
    const QString texto = QStringLiteral("Ā€ção"); // U+0100, U+20AC, then Latin-1
    // Two digits for each character hold only its low byte, so U+20AC returns as 0xAC and U+0100
    // as zero, while the Latin-1 characters survive.
    const QString volta = cripto->CriptoHexToText(cripto->TextToCriptoHex(texto));
    EXPECT_NE(volta, texto);
    EXPECT_EQ(volta.at(0).unicode(), 0x00);
    EXPECT_EQ(volta.at(1).unicode(), 0xAC);
    EXPECT_EQ(volta.mid(2), "ção");
    // The character form keeps them.
    EXPECT_EQ(cripto->CriptoBinToText(cripto->TextToCriptoBin(texto)), texto);
}

TEST(TEvCriptografa, EmptyKeyIsAClearErrorForTextsAndNothingForEmptyOnes)
{
    const auto cripto = comChave("");
    EXPECT_THROW(cripto->TextToCriptoBin("a"), ErroCriptografia);
    EXPECT_THROW(cripto->CriptoBinToText("a"), ErroCriptografia);
    EXPECT_THROW(cripto->TextToCriptoHex("a"), ErroCriptografia);
    EXPECT_THROW(cripto->CriptoHexToText("41"), ErroCriptografia);
    // With nothing to convert the key is not needed, so no error is raised.
    EXPECT_EQ(cripto->TextToCriptoHex(""), "");
    EXPECT_EQ(cripto->CriptoHexToText("4"), ""); // no whole pair
    // Unlike the two forms above, the salted one answers an empty key with an empty result instead
    // of an exception.
    EXPECT_EQ(cripto->TextToCripto128("a"), "");
    EXPECT_EQ(cripto->Cripto128ToText("1030"), "");
}

TEST(TEvCriptografa, SaltedForm)
{
    const auto cripto = comChave("ab");
    // Start value 0x10: 'A' -> ((0x41 + 0x10) mod 255) xor 'a' = 0x30; 'B' -> (0x42 + 0x30) xor 'b' = 0x10.
    EXPECT_EQ(cripto->Cripto128ToText("1030"), "A");
    // Decoding undoes the chain: 0x30 xor 'a' is 0x51, less the start 0x10 gives 'A'; 0x10 xor 'b'
    // is 0x72, less the previous byte 0x30 gives 'B'.
    EXPECT_EQ(cripto->Cripto128ToText("103010"), "AB");
    EXPECT_EQ(cripto->Cripto128ToText("1030101"), "AB"); // last digit ignored
    EXPECT_EQ(cripto->Cripto128ToText("1030f"), cripto->Cripto128ToText("1030F"));

    QString todos;
    // The sums are taken modulo 255, where 0 and 255 are the same, so only codes 1 to 254 are sure
    // to return; the next check shows 0 coming back as 255.
    for (int c = 1; c <= 254; ++c)
        todos += QChar(char16_t(c));
    EXPECT_EQ(cripto->Cripto128ToText(cripto->TextToCripto128(todos)), todos);
    EXPECT_EQ(cripto->Cripto128ToText(cripto->TextToCripto128(latin1({0, 65}))), latin1({255, 65}));
    EXPECT_EQ(cripto->Cripto128ToText(cripto->TextToCripto128("  x  ")), "  x  ");

    QSet<QString> formas;
    // The start value changes between calls, so 20 results for one text must not all be equal.
    for (int i = 0; i < 20; ++i)
        formas.insert(cripto->TextToCripto128("Prefeitura"));
    EXPECT_GT(formas.size(), 1);

    // A text of spaces alone counts as empty, although spaces around other characters are kept.
    EXPECT_EQ(cripto->TextToCripto128("   "), "");
    EXPECT_EQ(cripto->Cripto128ToText(" \t "), "");
    // A start value with no text after it is refused, and so is a character that is not a digit,
    // which the plain hexadecimal form accepts.
    for (const char *ruim : {"AB", "A", "ABZZ", "ZZ30", "10-1"})
        EXPECT_THROW(cripto->Cripto128ToText(ruim), ErroConversao) << ruim;
}

TEST(TEvCriptografa, SettersKeepTheFormsConsistent)
{
    auto c = comChave("ab");
    c->setText("xyz");
    EXPECT_EQ(c->CriptoBin(), latin1({0x19, 0x1A, 0x1D}));
    EXPECT_EQ(c->CriptoHex(), "191A1D");

    c->setKey("ab"); // the same key keeps everything
    EXPECT_EQ(c->Text(), "xyz");
    EXPECT_EQ(c->CriptoHex(), "191A1D");

    c->setKey("cd"); // another empties all three
    EXPECT_TRUE(c->Text().isEmpty() && c->CriptoBin().isEmpty() && c->CriptoHex().isEmpty());

    c->setKey("ab");
    c->setCriptoHex("191a1d");
    EXPECT_EQ(c->Text(), "xyz");
    EXPECT_EQ(c->CriptoBin(), latin1({0x19, 0x1A, 0x1D}));
    EXPECT_EQ(c->CriptoHex(), "191a1d"); // stored as given

    // Setting the character form recalculates the text and writes the hexadecimal form anew in
    // upper case, replacing the lower-case one kept above.
    c->setCriptoBin(latin1({0x19, 0x1A}));
    EXPECT_EQ(c->Text(), c->CriptoBinToText(latin1({0x19, 0x1A})));
    EXPECT_EQ(c->CriptoHex(), "191A");

    c->setKey("");
    EXPECT_THROW(c->setText("novo"), ErroCriptografia);
    // The failed call must not leave "novo" behind as a text without its forms.
    EXPECT_TRUE(c->Text().isEmpty() && c->CriptoHex().isEmpty());
}

TEST(TEvCriptografa, AStoredDefinitionAppliesKeyAfterTheFormsAndTextLast)
{
    TEvCriptografa c;
    const QMetaObject *meta = c.metaObject();
    QStringList ordem;
    // Starting at propertyOffset skips the properties inherited from QObject.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        ordem << meta->property(i).name();
    EXPECT_EQ(ordem, (QStringList{"CriptoBin", "CriptoHex", "Key", "Text"}));

    const QVariantHash definicao{{"CriptoBin", "qualquer"}, {"CriptoHex", "414243"}, {"Key", "ab"}, {"Text", "xyz"}};
    // Applied in this order, Key empties whatever the two forms held, and Text then fills them
    // again under the new key. With Key after Text, the text would be lost.
    for (const QString &nome : ordem)
        c.setProperty(nome.toLatin1(), definicao.value(nome));
    EXPECT_EQ(c.Key(), "ab");
    EXPECT_EQ(c.Text(), "xyz");
    EXPECT_EQ(c.CriptoHex(), "191A1D");
}

} // namespace
