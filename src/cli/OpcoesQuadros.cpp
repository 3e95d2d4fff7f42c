/*
 * Turns the arguments of the Quadro form into the settings of one run. The work is in two steps so
 * that the trace form can share the second: interpreta reads by this form's description, and
 * deArgumentos takes arguments already read by either one. Only checks that the description cannot
 * express are made here: the Quadro's number and the order of the two dates.
 */
#include "OpcoesQuadros.h"

#include "InstrucoesConfiguradas.h"

const DescricaoForma &OpcoesQuadros::descricao()
{
    namespace c = OpcoesComuns;
    static const DescricaoForma forma{
        {},
        QStringLiteral("<1|2|3|5>"),
        {c::fim(), c::inicio(), c::escala(), c::formato(),
         {QStringLiteral("--pdf"), QStringLiteral("ARQUIVO"), QStringLiteral("grava também o relatório em PDF"),
          Opcao::Tipo::Arquivo},
         {QStringLiteral("--xlsx"), QStringLiteral("ARQUIVO"), QStringLiteral("grava também o Quadro em planilha"),
          Opcao::Tipo::Arquivo},
         c::config(), c::instrucoes()}};
    return forma;
}

std::optional<OpcoesQuadros> OpcoesQuadros::interpreta(const QStringList &argumentos, QString &erro)
{
    const auto lidos = LeArgumentos(descricao(), argumentos, erro);
    return lidos ? deArgumentos(*lidos, erro) : std::nullopt;
}

std::optional<OpcoesQuadros> OpcoesQuadros::deArgumentos(const ArgumentosLidos &a, QString &erro)
{
    static const QStringList quadros = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                        QStringLiteral("5")};
    // LeArgumentos accepts a missing positional argument, so its absence is caught here.
    if (a.posicional.isEmpty()) {
        erro = QStringLiteral("Informe o quadro (1, 2, 3 ou 5).");
        return std::nullopt;
    }
    // Compared as text, so "01" or "+1" is refused although it would convert to 1.
    if (!quadros.contains(a.posicional)) {
        erro = QStringLiteral("Quadro inválido: %1 (use 1, 2, 3 ou 5).").arg(a.posicional);
        return std::nullopt;
    }
    OpcoesQuadros o;
    o.quadro = a.posicional.toInt();
    o.fim = a.data(QStringLiteral("--fim"));
    // With --fim 30/06/2024 and no --inicio, the period starts on 01/01/2024. --fim is read first
    // because the default takes its year.
    o.inicio = a.tem(QStringLiteral("--inicio")) ? a.data(QStringLiteral("--inicio")) : QDate(o.fim.year(), 1, 1);
    // Equal dates pass, giving a period of one day.
    if (o.inicio > o.fim) {
        erro = QStringLiteral("A data inicial é posterior à data final.");
        return std::nullopt;
    }
    // The conversion cannot fail: the reader lets through only 1 or 1000, and the default is 1.
    o.escala = a.texto(QStringLiteral("--escala"), QStringLiteral("1")).toInt();
    o.formato = a.texto(QStringLiteral("--formato"), o.formato);
    // The trace's description has neither --pdf nor --xlsx, so both stay empty for it.
    o.pdf = a.texto(QStringLiteral("--pdf"));
    o.xlsx = a.texto(QStringLiteral("--xlsx"));
    o.config = a.texto(QStringLiteral("--config"));
    // Left without a value when the option is absent, so the caller can tell that from an explicit
    // choice.
    if (a.tem(QStringLiteral("--instrucoes")))
        o.instrucoes = InterpretaInstrucoes(a.texto(QStringLiteral("--instrucoes")));
    return o;
}
