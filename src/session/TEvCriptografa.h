#pragma once

#include <QObject>
#include <QString>

// A keyed scrambling of texts in three forms (none of them strong encryption):
// - the character form: the text reversed, each character's low 8 bits XORed with a key byte
//   that depends on the key and the position;
// - the hexadecimal form: the character form as two upper-case hexadecimal digits a character;
// - the salted form: a random start value chained through the text, different at every call.
// The six operations use the current Key and change no property. The character and hexadecimal
// operations throw ErroCriptografia for an empty key and a text that is not empty; the salted
// ones give an empty result instead, and Cripto128ToText throws ErroConversao for digits it
// cannot read. Only character codes 0 to 255 survive the hexadecimal round trip.
//
// The properties keep the representations consistent, in the order a stored definition applies
// them: CriptoBin, CriptoHex, Key, Text. Each setter does nothing for the current value; one that
// throws leaves every property as it was.
class TEvCriptografa : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CriptoBin READ CriptoBin WRITE setCriptoBin)
    Q_PROPERTY(QString CriptoHex READ CriptoHex WRITE setCriptoHex)
    Q_PROPERTY(QString Key READ Key WRITE setKey)
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    // The key is the default key of the settings (ConfiguracaoSessao.h).
    explicit TEvCriptografa(QObject *owner = nullptr);

    QString TextToCriptoBin(const QString &SText) const;
    QString CriptoBinToText(const QString &SText) const;
    QString TextToCriptoHex(const QString &SText) const;
    QString CriptoHexToText(const QString &SText) const;
    QString TextToCripto128(const QString &SText) const;
    QString Cripto128ToText(const QString &SText) const;

    const QString &Key() const { return FKey; }
    const QString &Text() const { return FText; }
    const QString &CriptoBin() const { return FCriptoBin; }
    const QString &CriptoHex() const { return FCriptoHex; }
    // Another key empties Text, CriptoBin and CriptoHex.
    void setKey(const QString &valor);
    void setText(const QString &valor);
    void setCriptoBin(const QString &valor);
    void setCriptoHex(const QString &valor);

private:
    // Position i counts from 1; the key must not be empty.
    char16_t byteChave(qsizetype i) const;
    QString aplicaChave(const QString &texto) const;
    void exigeChave(const QString &texto) const;
    void atribui(const QString &texto, const QString &bin, const QString &hex);

    QString FKey;
    QString FText;
    QString FCriptoBin;
    QString FCriptoHex;
};
