/*
 * Holds a LanguageID list that names Start twice, so it serves as text to read, not as a header to
 * include.
 */
namespace Varno::Localization::Scripts
{
    enum class LanguageID
    {
        Start,
        Start,
    };
}
