/*
 * Turns a form's list of options into its usage line, its help text and the reader of its
 * arguments. LeArgumentos walks the arguments once, checks each value by its option's kind as it
 * meets it, and looks for missing required options only at the end. It stops at the first problem,
 * with a single message in `erro`. Callers can therefore convert the values they get back without
 * checking their form again, but they must check the positional argument themselves.
 */
#include "DescricaoOpcoes.h"

#include "ArquivoComum.h"

namespace {

// Used both to check a date and to read it back, so a date that passed the check cannot fail
// later.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QStringList escolhas(const Opcao &o)
{
    // The same text serves the usage and the check: "1|1000" is shown as it stands and accepts "1"
    // or "1000".
    return o.valor.split(QLatin1Char('|'));
}

// The choice `valor` names in any case, as the option describes it; empty when none.
QString escolhaDe(const Opcao &o, const QString &valor)
{
    for (const QString &e : escolhas(o))
        if (e.compare(valor, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

// "1 ou 1000", "csv, json ou xlsx".
QString alternativas(const QStringList &valores)
{
    // With fewer than two values there is nothing to put before " ou ".
    if (valores.size() < 2)
        return valores.join(QString());
    return valores.mid(0, valores.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") + valores.last();
}

QString noUso(const Opcao &o)
{
    const QString texto = o.nome + u' ' + o.valor;
    return o.obrigatoria ? texto : u'[' + texto + u']';
}

// The value's refusal by the option's kind; empty when it is valid.
QString recusaDoValor(const Opcao &o, const QString &valor)
{
    // An empty text means accepted, so each refusal must return some text.
    switch (o.tipo) {
    case Opcao::Tipo::Texto:
        return {};
    case Opcao::Tipo::Data:
        // Refuses dates that are not in the calendar, such as 31/02/2024, as well as other
        // layouts.
        return QDate::fromString(valor, kFormatoData).isValid()
                   ? QString()
                   : QStringLiteral("Data inválida em %1: %2 (use DD/MM/AAAA).").arg(o.nome, valor);
    case Opcao::Tipo::Escolha:
        return !escolhaDe(o, valor).isEmpty()
                   ? QString()
                   : QStringLiteral("%1: %2 (use %3).").arg(o.recusa, valor, alternativas(escolhas(o)));
    case Opcao::Tipo::Arquivo:
        return proc::destinoRecusado(valor).value_or(QString());
    }
    // Reached only by a value outside the enumeration; the cases above all return.
    return {};
}

} // namespace

namespace OpcoesComuns {

Opcao fim()
{
    // The final `true` makes the option required, so the forms that list it never go on without an
    // end date.
    return {QStringLiteral("--fim"), QStringLiteral("DD/MM/AAAA"), QStringLiteral("a data final"), Opcao::Tipo::Data, true};
}

Opcao inicio()
{
    return {QStringLiteral("--inicio"), QStringLiteral("DD/MM/AAAA"),
            QStringLiteral("a data inicial, só impressa no período (1º de janeiro do ano de --fim)"), Opcao::Tipo::Data};
}

Opcao escala()
{
    return {QStringLiteral("--escala"), QStringLiteral("1|1000"), QStringLiteral("os valores em R$ 1 ou em R$ 1000"),
            Opcao::Tipo::Escolha, false, QStringLiteral("Escala inválida")};
}

Opcao formato()
{
    return {QStringLiteral("--formato"), QStringLiteral("csv|json"), QStringLiteral("o formato das tabelas (csv)"),
            Opcao::Tipo::Escolha, false, QStringLiteral("Formato inválido")};
}

Opcao config()
{
    return {QStringLiteral("--config"), QStringLiteral("PASTA"), QStringLiteral("a pasta do TELV.INI")};
}

Opcao instrucoes()
{
    return {QStringLiteral("--instrucoes"), QStringLiteral("unificadas|especificadas"),
            QStringLiteral("como os passos chegam à base (TELV_INSTRUCOES, ou unificadas)"), Opcao::Tipo::Escolha, false,
            QStringLiteral("Instruções inválidas")};
}

} // namespace OpcoesComuns

QString DescricaoForma::uso() const
{
    constexpr int kLargura = 100;
    QString inicio = QStringLiteral("Uso: quadros");
    if (!nome.isEmpty())
        inicio += u' ' + nome;
    QStringList partes;
    if (!posicional.isEmpty())
        partes << posicional;
    for (const Opcao &o : opcoes)
        partes << noUso(o);
    // Continuation lines start under the first part: "Uso: quadros" has 12 characters, so they are
    // indented by 13.
    const QString recuo(inicio.size() + 1, u' ');
    QString texto = inicio;
    int coluna = int(texto.size());
    for (const QString &parte : partes) {
        // The second condition keeps the first part beside the form's name however long it is.
        // With 12 columns used and a part of 90, 12 + 1 + 90 passes 100, but 12 is not above the
        // indent of 13, so no line is broken. A part wider than the room left after the indent
        // runs past the limit.
        if (coluna + 1 + parte.size() > kLargura && coluna > recuo.size()) {
            texto += u'\n' + recuo + parte;
            coluna = int(recuo.size() + parte.size());
        } else {
            texto += u' ' + parte;
            coluna += int(1 + parte.size());
        }
    }
    return texto;
}

QString DescricaoForma::opcoesDescritas() const
{
    QString texto;
    // Descriptions are stored in lower case without a full stop, to fit inside "Informe ...", and
    // are dressed here: "a data final" becomes "A data final. Obrigatória."
    for (const Opcao &o : opcoes)
        texto += QStringLiteral("    %1 %2\n        %3%4.%5\n")
                     .arg(o.nome, o.valor, o.descricao.left(1).toUpper(), o.descricao.mid(1),
                          o.obrigatoria ? QStringLiteral(" Obrigatória.") : QString());
    return texto;
}

QDate ArgumentosLidos::data(const QString &opcao) const
{
    // LeArgumentos has already checked date options, so for them an invalid date can only mean
    // that the option was absent.
    return tem(opcao) ? QDate::fromString(texto(opcao), kFormatoData) : QDate();
}

std::optional<ArgumentosLidos> LeArgumentos(const DescricaoForma &forma, const QStringList &argumentos, QString &erro)
{
    ArgumentosLidos lidos;
    bool temPosicional = false;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString &arg = argumentos[i];
        // Only a double dash marks an option; "-x" is taken as the positional argument.
        if (!arg.startsWith(QLatin1String("--"))) {
            if (forma.posicional.isEmpty() || temPosicional) {
                erro = QStringLiteral("Argumento inesperado: %1").arg(arg);
                return std::nullopt;
            }
            lidos.posicional = arg;
            temPosicional = true;
            continue;
        }
        // Names must match exactly, including case; only the values of a choice may come in any
        // case.
        const auto opcao = std::find_if(forma.opcoes.begin(), forma.opcoes.end(),
                                        [&](const Opcao &o) { return o.nome == arg; });
        if (opcao == forma.opcoes.end()) {
            erro = QStringLiteral("Opção desconhecida: %1").arg(arg);
            return std::nullopt;
        }
        if (i + 1 >= argumentos.size()) {
            erro = QStringLiteral("Falta o valor de %1.").arg(arg);
            return std::nullopt;
        }
        // The argument that follows is the value whatever it begins with, and the index moves past
        // it so that it is not read again as an option. An option given twice keeps its last
        // value, since the insert below replaces the earlier one.
        const QString &valor = argumentos[++i];
        if (const QString recusa = recusaDoValor(*opcao, valor); !recusa.isEmpty()) {
            erro = recusa;
            return std::nullopt;
        }
        // A choice in any case, kept as described.
        lidos.m_valores.insert(arg, opcao->tipo == Opcao::Tipo::Escolha ? escolhaDe(*opcao, valor) : valor);
    }
    // Goes in the order of the description, so with several options missing the message names the
    // first one described.
    for (const Opcao &o : forma.opcoes)
        if (o.obrigatoria && !lidos.tem(o.nome)) {
            erro = QStringLiteral("Informe %1: %2 %3.").arg(o.descricao, o.nome, o.valor);
            return std::nullopt;
        }
    return lidos;
}
