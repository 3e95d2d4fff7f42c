#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One description of the command's options, shared by its five forms: the usage and the help are
// written from it, and the arguments are read and their values checked by it. What a form then
// makes of the values (defaults, checks across options) is the form's own.

// One option, as the usage shows it and as it is read.
struct Opcao
{
    enum class Tipo {
        Texto,   // any text
        Data,    // DD/MM/AAAA
        Escolha, // one of the texts that `valor` separates by "|"
        Arquivo  // a file to write: not a device, a folder or a path of a link
    };
    QString nome;         // "--fim"
    QString valor;        // the value as the usage names it: "DD/MM/AAAA", "1|1000", "ARQUIVO"
    QString descricao;    // what it is, for the help and for the demand of a required option
    Tipo tipo = Tipo::Texto;
    bool obrigatoria = false;
    QString recusa = {};  // for a choice: how its refusal begins ("Escala inválida")
};

// The options that several forms take.
namespace OpcoesComuns {
Opcao fim();
Opcao inicio();
Opcao escala();
Opcao formato();
Opcao config();
Opcao instrucoes();
} // namespace OpcoesComuns

struct DescricaoForma
{
    QString nome;       // the word that names the form ("consulta"); empty for the Quadro form
    QString posicional; // its positional argument as the usage names it ("<1|2|3|5>"); empty if none
    std::vector<Opcao> opcoes;

    // "Uso: quadros consulta [--conta T] ...", broken into lines of at most 100 characters.
    QString uso() const;
    // One line per option, with its description.
    QString opcoesDescritas() const;
};

// A form's arguments read by its description, every value checked by its option's kind.
class ArgumentosLidos
{
public:
    QString posicional; // empty when not given
    bool tem(const QString &opcao) const { return m_valores.contains(opcao); }
    // The option's value, or `padrao` when absent.
    QString texto(const QString &opcao, const QString &padrao = {}) const { return m_valores.value(opcao, padrao); }
    // A date option's value; an invalid date when absent.
    QDate data(const QString &opcao) const;

private:
    friend std::optional<ArgumentosLidos> LeArgumentos(const DescricaoForma &, const QStringList &, QString &);
    QHash<QString, QString> m_valores;
};

// Reads `argumentos` (after the form's name) as "--opcao valor" pairs and the form's positional
// argument. Nothing, with the user's message in `erro`, for an option the form does not take, an
// option without its value, a stray argument, a value its kind refuses, or a required option left
// out.
std::optional<ArgumentosLidos> LeArgumentos(const DescricaoForma &forma, const QStringList &argumentos, QString &erro);
