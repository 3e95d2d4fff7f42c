/*
 * Reads the arguments of the query form into its filters. One table ties each text option to the
 * filter it fills, and both the description and the reading go through it. LeArgumentos checks
 * each option by itself; interpreta then applies the rules that join two options, the period and
 * the subfunction range. Filters not asked for stay empty, and dates not given stay invalid.
 */
#include "OpcoesConsulta.h"

namespace {

// The options that take a typed text, and the filter each one fills.
struct OpcaoTexto
{
    const char *nome;
    const char *valor;
    const char *descricao;
    // A pointer to a member, so one loop can fill a different filter for each entry.
    QString FiltrosConsulta::*campo;
};

// A new text option needs an entry here and a place in descricao(). With the entry alone, the
// reader refuses the option as unknown.
const OpcaoTexto kTextos[] = {
    {"--conta", "T", "o começo da conta", &FiltrosConsulta::conta},
    {"--catec", "T", "o começo da categoria econômica", &FiltrosConsulta::catec},
    {"--funcao", "N", "a função", &FiltrosConsulta::funcao},
    {"--sub1", "N", "a subfunção, ou a primeira da faixa", &FiltrosConsulta::sub1},
    {"--sub2", "N", "a última subfunção da faixa", &FiltrosConsulta::sub2},
    {"--fongrupo", "T", "o começo do grupo de fonte", &FiltrosConsulta::fongrupo},
    {"--vingrupo", "T", "o começo do grupo de vínculo", &FiltrosConsulta::vingrupo},
    {"--vincodigo", "T", "o começo do código de vínculo", &FiltrosConsulta::vincodigo},
};

Opcao opcaoTexto(const char *nome)
{
    for (const OpcaoTexto &o : kTextos)
        if (qstrcmp(o.nome, nome) == 0)
            return {QLatin1String(o.nome), QLatin1String(o.valor), QString::fromUtf8(o.descricao)};
    // The name must be in kTextos: reaching this point is undefined behaviour, not an error that
    // can be reported.
    Q_UNREACHABLE();
}

Opcao data(const char *nome, const char *descricao)
{
    // Descriptions hold accented letters and are decoded as UTF-8; the option names are plain
    // ASCII.
    return {QLatin1String(nome), QStringLiteral("DD/MM/AAAA"), QString::fromUtf8(descricao), Opcao::Tipo::Data};
}

} // namespace

const DescricaoForma &OpcoesConsulta::descricao()
{
    namespace c = OpcoesComuns;
    // Built on the first call and kept, so the returned reference stays valid.
    static const DescricaoForma forma{
        QStringLiteral("consulta"),
        {},
        {opcaoTexto("--conta"), opcaoTexto("--catec"), data("--de", "o início do período (com --ate)"),
         data("--ate", "o fim do período (com --de)"), opcaoTexto("--funcao"), opcaoTexto("--sub1"),
         opcaoTexto("--sub2"), opcaoTexto("--fongrupo"), opcaoTexto("--vingrupo"), opcaoTexto("--vincodigo"),
         c::formato(), c::config()}};
    return forma;
}

std::optional<OpcoesConsulta> OpcoesConsulta::interpreta(const QStringList &argumentos, QString &erro)
{
    const auto lidos = LeArgumentos(descricao(), argumentos, erro);
    if (!lidos)
        return std::nullopt;
    OpcoesConsulta o;
    // An absent option gives an empty text.
    for (const OpcaoTexto &t : kTextos)
        o.filtros.*t.campo = lidos->texto(QLatin1String(t.nome));
    o.filtros.dataInicio = lidos->data(QStringLiteral("--de"));
    o.filtros.dataFim = lidos->data(QStringLiteral("--ate"));
    // The member's own initial value serves as the default, so "csv" is written only in the
    // struct.
    o.formato = lidos->texto(QStringLiteral("--formato"), o.formato);
    o.config = lidos->texto(QStringLiteral("--config"));
    // True when exactly one date was given; both or neither pass.
    if (o.filtros.dataInicio.isValid() != o.filtros.dataFim.isValid()) {
        erro = QStringLiteral("O período precisa das duas datas: --de e --ate.");
        return std::nullopt;
    }
    if (!o.filtros.sub2.isEmpty() && o.filtros.sub1.isEmpty()) {
        erro = QStringLiteral("A faixa de subfunções começa por --sub1.");
        return std::nullopt;
    }
    // --sub1 122 alone becomes the range 122 to 122. With neither option, both stay empty.
    if (o.filtros.sub2.isEmpty())
        o.filtros.sub2 = o.filtros.sub1;
    return o;
}
