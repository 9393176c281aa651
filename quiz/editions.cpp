/*
 * Copies an edition's answer views into owned strings, in picture order.
 */
#include "editions.h"

namespace nazwij {

TTexts TEdition::AnswerTexts() const
{
    TTexts texts;
    for (int i = 0; i < PictureCount; ++i)
        texts[i] = TText(Answers[i]);
    return texts;
}

} // namespace nazwij
