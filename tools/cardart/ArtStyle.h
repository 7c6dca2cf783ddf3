#pragma once

#include <cstdint>

namespace cardart {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha.
constexpr Rgba Hex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

enum class BackMotif { Spade, Moon, Leaf };

// Every colour that changes with the table style. Court tints are indexed J, Q, K.
struct ArtStyle {
    Rgba face, faceEdge, blackInk, redInk;
    Rgba courtTint[3], courtFrame, courtAccent;
    Rgba backRim, backField, backLattice, backLine;
    BackMotif backMotif;
    Rgba markLine, markFill, markIcon;
    Rgba tableCentre, tableEdge;
    Rgba paneTop, paneBottom, paneStitch;
    Rgba panelTop, panelBottom, panelLine;
};

// White ground, black and red ink, blue back on green felt.
inline constexpr ArtStyle kNormalStyle{
    Hex(0xffffff),
    Hex(0xb9bcc2),
    Hex(0x17181c),
    Hex(0xd0101e),
    {Hex(0xd9e8fa), Hex(0xfadbe6), Hex(0xfff0c2)},
    Hex(0xb07d1e),
    Hex(0xe9a91c),
    Hex(0xffffff),
    Hex(0x1d57c0),
    Hex(0x3a78dc),
    Hex(0xffffff),
    BackMotif::Spade,
    Hex(0xffffff, 0.5),
    Hex(0xffffff, 0.10),
    Hex(0xffffff, 0.55),
    Hex(0x2f9150),
    Hex(0x124a26),
    Hex(0x6a4428),
    Hex(0x3d2515),
    Hex(0xd9b98a, 0.8),
    Hex(0x04170b, 0.62),
    Hex(0x04170b, 0.30),
    Hex(0xe7c36a, 0.9),
};

// Dark grey ground with light ink, indigo back on a near-black table.
inline constexpr ArtStyle kNightStyle{
    Hex(0x2b2e35),
    Hex(0x4a4f5a),
    Hex(0xe4e7ec),
    Hex(0xff7b7b),
    {Hex(0x2e3d52), Hex(0x4a2f3e), Hex(0x4a4126)},
    Hex(0xa08850),
    Hex(0xc9a24a),
    Hex(0x1b1d23),
    Hex(0x313b86),
    Hex(0x4453a6),
    Hex(0xa7b2ea),
    BackMotif::Moon,
    Hex(0xa3acbf, 0.42),
    Hex(0xffffff, 0.05),
    Hex(0xa3acbf, 0.5),
    Hex(0x232a38),
    Hex(0x08090d),
    Hex(0x2a2e37),
    Hex(0x15171c),
    Hex(0x6b7386, 0.7),
    Hex(0x000000, 0.70),
    Hex(0x000000, 0.40),
    Hex(0x5a6272, 0.9),
};

// Warm cream ground with brown ink, terracotta back on a sage table: low contrast, no pure white.
inline constexpr ArtStyle kEyeCareStyle{
    Hex(0xf4e7c8),
    Hex(0xc9b48a),
    Hex(0x3a2d20),
    Hex(0xb03a22),
    {Hex(0xd9e2c2), Hex(0xecd0bd), Hex(0xedd7a0)},
    Hex(0x94733a),
    Hex(0xc58f2a),
    Hex(0xf4e7c8),
    Hex(0x9a5a3a),
    Hex(0xae6d4b),
    Hex(0xf7e9c9),
    BackMotif::Leaf,
    Hex(0xfff3d6, 0.55),
    Hex(0xfff3d6, 0.12),
    Hex(0xfff3d6, 0.6),
    Hex(0x93a57c),
    Hex(0x5a6a48),
    Hex(0x8f724c),
    Hex(0x6a5236),
    Hex(0xf1dcb0, 0.8),
    Hex(0x3f3020, 0.62),
    Hex(0x3f3020, 0.32),
    Hex(0xe9cf94, 0.9),
};

}  // namespace cardart
