"""The six item pictures of the enchant screen, pixel sprites drawn by the set's rules (pixels.py)."""

import math

from pixels import drawn, hexrgb, mix, radial_ground, ramp, smoothstep

ITEM = 48

# Materials, each shadow, base, light, highlight (pixels.ramp).
STEEL = ramp("#3a4250", "#7c8796", "#c2cad4", "#f6f7f2")
BLACK_STEEL = ramp("#101218", "#272c38", "#4a5262", "#a9b1bd")
BRONZE = ramp("#4e2410", "#8e4c1c", "#c98a34", "#f6cf78")
BONE = ramp("#6e4e3a", "#b08e68", "#e2cc9e", "#fbf3da")
RED = ramp("#4a0a10", "#8e1818", "#c8361e", "#f47a46")
GRIP = ramp("#4a2a1c", "#8a5432", "#bc8350", "#e8b878")
LEATHER = ramp("#1c1418", "#3a2a28", "#5e4638", "#8c6c52")
INSIDE = ramp("#07090a", "#121614", "#1e2421", "#2c3430")  # the dark inside of a helmet or a collar
AMBER = ramp("#b0400e", "#f07a1a", "#ffbe46", "#fff2b8")


def shades(letters, material):
    """Legend entries: the letters for a material's shadow, base, light and highlight."""
    return dict(zip(letters, material))


# Steel in the red glow, for the tines nearest it.
STEEL_IN_GLOW = ramp("#423f4c", "#868692", "#cac8cc", "#f9f6ee")

SWORD = [
    "................................................",
    "................................................",
    "................................................",
    "......................................h.........",
    ".....................................h..........",
    "....................................hf..........",
    "...................................hgf..........",
    "...................................hf...........",
    "..................................hgf...........",
    ".................................hgf........g...",
    ".................................hgf.....hhf....",
    "................................hgf....hhfe.....",
    "...............................hggf..hhfee......",
    "...............................hgf.hhffe........",
    "..............................hgf.hffee.........",
    ".............................hggohffe...........",
    "............................43goffee............",
    "...........................433offe..............",
    ".............n............433o22e...............",
    "............nl...........433o221................",
    "............nml.........4334221.................",
    "............nml........4334221..................",
    "............nmml......4334221...................",
    "............nmml.....4334221....................",
    "............nmmml...4334221.....................",
    ".............nmmml.4334221......................",
    ".............nmmmmlo34221.......................",
    "..............nmmmmlo221........................",
    "...............nmmmmmo1.........................",
    "...............onmmllm..........................",
    "...............3omllllm.........................",
    "..............ac2okllllm........................",
    ".............dcab2okllllmm......................",
    "............dacba...klllllmm....................",
    "...........accaa.....kklllllmk..................",
    "..........dcaba........kkkkkk...................",
    ".........dacba..................................",
    ".......44ccaa...................................",
    ".....33o43ba....................................",
    "....3443o22.....................................",
    "...34W432o1.....................................",
    "...344322.......................................",
    "...333221.......................................",
    "...222211.......................................",
    "....1111........................................",
    "................................................",
    "................................................",
    "................................................",
]


def sword():
    """The weapon being enchanted, corner to corner: a long pale blade, a bright edge and a lit
    bevel toward the light, a ridge, a dark bevel away from it, whose ridge turns into a dark
    line that opens into a narrow V, parting two mirrored tines that run on to sharp points in
    the glow; a crescent guard near the middle, horns toward the point, lit on the upper horn
    and shaded on the lower; a short wrapped grip, a steel collar and a round steel pommel."""
    # Dark maroon rather than black, so the outline still parts the sword from the ground.
    ground = radial_ground(ITEM, ITEM, hexrgb("#702014"), hexrgb("#360b0e"), centre=(1.0, 0.0), reach=1.2)
    return drawn(SWORD, {**shades("1234", STEEL), **shades("efgh", STEEL_IN_GLOW), **shades("abcd", GRIP), **shades("klmn", STEEL)}, ground)


# Bone in the amber stone's light, for the limbs next to the grip.
BONE_IN_GLOW = ramp("#824a2d", "#c38851", "#ebc884", "#fcf3d0")

BOW = [
    "................................................",
    "................................................",
    "................................................",
    ".........................dc444332...............",
    ".......................43cbcb.cb................",
    ".....................4421..nn...................",
    "................4444421.....nn..................",
    "...............433221........nn.................",
    "..............443221..........nn................",
    ".............443221............nn...............",
    ".............44321..............nn..............",
    "............443221...............nn.............",
    "............44321.................nn............",
    "...........443221..................nn...........",
    "...........443221...................nn..........",
    "...........443221....................nn.........",
    "...........lkkjji.....................nn........",
    "...........dddccba..............4..44..nn.......",
    "...........dccbbba..........4..42.432...nn......",
    ".......ss..dccbbba.........42.4324332....nn.....",
    "......srr..ccbbbaa........dccdccccccc.....nn....",
    ".....srrr..cbbbaaa.......dbbbbbbbbbbb......nn...",
    "....Wrrrrs.ooooooo.......oooooooooooo.......n...",
    "...srrrrrrzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzdc...",
    "...pqqqqqqryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyba...",
    "....pqqqqp.ooooooo.......oooooooooooo.......n...",
    ".....pqqq..lkgggji.......cccccccccccc......nn...",
    "......pqq..kghhhgi........abbabbbbbbb.....nn....",
    ".......pp..ghWhhgf.........23.2332333....nn.....",
    "...........ghhhhgf..........2..23.233...nn......",
    "...........fghhgfe..............2..22..nn.......",
    "...........kfggfei....................nn........",
    "...........lkfeeji...................nn.........",
    "...........lkkjji...................nn..........",
    "...........443221..................nn...........",
    "............44321.................nn............",
    "............443221...............nn.............",
    ".............44321..............nn..............",
    ".............443221............nn...............",
    "..............443221..........nn................",
    "...............432221........nn.................",
    "................4333321.....nn..................",
    ".....................3321..nn...................",
    ".......................33cbcb.ba................",
    ".........................ba333221...............",
    "................................................",
    "................................................",
    "................................................",
]


def bow():
    """The bow that takes the sword's place, drawn at full pull: bone-white limbs arcing down
    the left side, thick at the grip and tapering to slim tips that flick back outward, lit
    along their outer curve; red caps at the tips, each carrying a small barbed bone blade that
    points right; a red grip above the arrow and a big amber stone set in the bone below it,
    its light warming the limbs and the ground left of the centre; the string a line of light
    from each tip to the nock, clear of the limbs; and the nocked arrow: a steel head clear of
    the grip, and at its back two mirrored vanes, a red band along the shaft under saw-toothed
    bone-white barbs, tallest just in front of the nock."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3c0a0d"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.8)

    stone = (14.5, 29.5)  # the centre of the stone, in pixels

    def ground(x, y):
        # The stone's light on the ground: a bright core in a wide, smooth falloff.
        d = math.hypot(x + 0.5 - stone[0], y + 0.5 - stone[1])
        c = base(x, y)
        for colour, strength, radius in ((AMBER[0], 0.7, 22), (AMBER[1], 0.75, 13), (AMBER[2], 0.5, 8)):
            c = mix(c, colour, strength * (1 - smoothstep(d / radius)))
        return c

    legend = {**shades("1234", BONE), **shades("ijkl", BONE_IN_GLOW), **shades("abcd", RED), **shades("efgh", AMBER),
              **shades("pqrs", STEEL), **shades("wxyz", GRIP), "n": hexrgb("#fff4dc")}
    return drawn(BOW, legend, ground, hairline="n")


# The dark grey of the shoulder and skirt plates, a step lighter than the black cuirass so
# the lames stay apart from it.
PLATE_GREY = ramp("#1c1f27", "#3a404c", "#6e7684", "#dcdfdc")
# The breastplate: a mid grey between the black steel and the plates, so its two domes can
# carry light and shadow and the chest does not sink into one dark mass.
CUIRASS = ramp("#161920", "#353b47", "#555e6d", "#a3acb8")
# The skirt lames: the plate grey with a softer highlight, so the lit top edge of every lame
# reads as a rim of light rather than a white stripe across the skirt.
LAME = ramp("#1c1f27", "#3a404c", "#6e7684", "#a4abb4")

ARMOUR = [
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "................................................................................................",
    "........................................8888777777777666........................................",
    "....................................888877777777777777666666....................................",
    "..................................8877775555555555555555666666..................................",
    ".................................877766677776666666555555556665.................................",
    "................................87776677777666666665555555556655................................",
    "................................877766777iiiiiiiiiiiiii555556655................................",
    "..............................77o877766iiiiiiiiiiiiiiiiii557766o7o..............................",
    "............................7777o8777788iiiiiiiiiiiiiiii7776666o777o............................",
    "..........................7777888oo7788888WW88888888887777666oo777777o..........................",
    "........................77778888777oooo666666666555555555oooo7777788777o........................",
    "......................7777888777777776oooooooooooooooooooo666777777788777o......................",
    ".....................77788877777777766orrrrqqqqsprrrrrrrro6666777777778877o.....................",
    "...................777888777777777666oorrrrqqqqsprrrrrrrroo66667777777778877o...................",
    "..................777887777777777666orrrrrrqqqqsprrrrrrrrrro66667777777778877o..................",
    ".................777887777777777666orrrrrrrqqqqsprrrrsssrrrro66667777777778877o.................",
    "................777887777777777666orssrrrrrqqqqsprrrssWssrrrro66667777777778877o................",
    "...............777887777777777666orsWssrrrrqqqqsprrrsWssssrrrro66667777777777777o...............",
    "..............777887777777777666orsWsssrrrqqqqqsprrrssssssrrrqqo66666777777777777o..............",
    ".............777887777777777666orssssssrrrqqqqqsprrrsssssrrrrqqqo66666777777777777o.............",
    "............777887777777777666orrsssssrrrqqqqqqsprrrrssssrrrqqqqqo66666777777777777o............",
    "...........777887777777777cc6orrsssssrrrrqqqqqqsprrrrsssrrrrqqqqqqo66c66777777777777o...........",
    "..........77788777777777ccbborrrssssrrrrqqqqqqpsprrrrrsrrrrqqqqqqqqo6bcc6777777777777o..........",
    "..........7778777777777cbbborrrrrssrrrrrqqqqqqpsprrrrrrrrrqqqqqqqqppobbbc667777777777o..........",
    ".........7777777777777cbbboorrrrrrrrrrrqqqqqqqpsprrrrrrrrqqqqqqqqqppoobbbc777777777777o.........",
    "........777777777777ccbboo7orrrrrrrrrrqqqqqqqppsprrrrrrrqqqqqqqqqpppo7oobbcc66777777777o........",
    "........7777777777ccbbbo777orrrrrrrrrrqqqqqqqppsprrrrrrqqqqqqqqqqpppo777obbbcc677777777o........",
    ".......777777777ccbbbbo77755orrrrrrrrqqqqqqqpppsprrrrrqqqqqqqqqqpppo55777obbbbcc77777777o.......",
    ".......77777777cbbbboo77755oorrrrrrrqqqqqqqqpppsprrrqqqqqqqqqqqqpppoo55777oobbbbc6777777o.......",
    ".......777cccccbbboo777755o7orrrrrrqqqqqqqqppppspqqqqqqqqqqqqqqppppo7o557777oobbbccccc77o.......",
    "......ccccbbbbbboo777755oo77orrrrqqqqqqqqqpppppspqqqqqqqqqqqqqpppppo77oo557777oobbbbbbccco......",
    "......bbbbbbbbbo7777755o77755orqqqqqqqqqqppppppspqqqqqqqqqqqqpppppo55777o5577777obbbbbbbbo......",
    "......bbbbooooo7777555o7777oooqqqqqqqqqqqpppppprpqqqqqqqqqqqppppppooo7777o5557777ooooobbbo......",
    "......oooo8877777555oo7777o77oqqqqqqqqqqppppppprpqqqqqqqqqqpppppppo67o7777oo5557777777oooo......",
    "........7777777755oo77755o777.qqqqqqqqqpppppppprpqqqqqqqqqpppppppo.677o55777oo557777777o........",
    "........77776666oo777755o7755.qqqqqqqpppppppppprpqqqqqqqqppppppppo.5577o557777oo5555777o........",
    "........o666655o777755oo777oo.qqqqqqppppppppppprpqqqqqqppppppppppo.oo777oo557777o555555o........",
    ".........oooooo777555o7777o...ooqqppppppppppppprpppppppppqqqqqqqoo...o7777o555777oooooo.........",
    "..........887777775oo7777o.....4oooooooqqqqqqqqrpqqqqqqqqoooooooo.....o7777oo57777777o..........",
    "..........77777555o77755o......44444444oooooooooooooooooo3222222o......o5577757757777o..........",
    "..........o66665o77777oo.......344444444444444444443333333222111o.......oo77777o55555o..........",
    "...........ooooo77755o.........333333334433333333333222221111111o.........o55777ooooo...........",
    "............8887755oo..........333333333333322222222221111111111o..........oo557777o............",
    "............77775oo............333333333333322222222221111111111o............oo5777o............",
    "............oo55o..............33333333333332222222222111111ooooo..............o55oo............",
    "..............oo.............ggoooooooooo33322222222221ooooodcccooo.............oo..............",
    ".............................fffffffffgggoooozzzzyyooooffoodcccbboo.............................",
    ".............................fffffffffffffffozffffxofffffoccccbbaao.............................",
    ".............................fffffffffffffffoyffffxofffffoobbbbaaoao............................",
    ".............................eeoooeeffffffffoyyyxxxoffffffooaaaaooao............................",
    "..............................oooooooooooooooooooooooooooooaooooabaao...........................",
    "..............................8888nnnnnnnnnnnnn55555555555occaaccaabo...........................",
    "..............................5555555555555555555555555555occaaccaabo...........................",
    "..............................8786777777777777777777766655oddaaccaabbo..........................",
    ".............................877657777777777777777777n6666oddaaccaabbo..........................",
    ".............................877777777777777777777777556666oddaaccaabbo.........................",
    "............................7677777777777777777777777666666oddaaccaabbbo........................",
    "............................7666666666666666666666666555555oddaaccaabbbo........................",
    "...........................76666666666666666666666666555555oddaaccaaccaao.......................",
    "...........................ooo66666666666666666666666555555oddaaccaaccaao.......................",
    "...........................888ooooooo66666666666666665ooooooddaaccaaccaao.......................",
    "...........................5558nnnnnnooooooooooooooooo55555oddaaccaaccaaao......................",
    "..........................87865555555nnnnnn55555555555555555oddaaccaaccaaao.....................",
    "..........................8765777777755555555555555555555555oddaaccaaccaaao.....................",
    ".........................877777777777777777777777777756n6666occcaaccaaccaaao....................",
    ".........................76666777777777777777777777777655666occcaaccaaccaaao....................",
    ".........................66666666666677777777777777776555555occcaaccaaaccaaao...................",
    "........................8ooo66666666666666666666666665555555occcaaccaaaccaaao...................",
    "........................5888oooo666666666666666666666555555oocccaaccaaaccaaao...................",
    "........................85558nnnoooooo666666666666666oooooo55occcaaccaabbccaaao.................",
    ".......................878675555nnnnnnooooooooooooooo55555555occcaaccaabbccaaao.................",
    ".......................876577777555555nnnnnn55555555555555555occcaaccaabbccaaao.................",
    "......................766777777777777755555555555555576655566occcaacccaabbccaaao................",
    "......................7666677777777777777777777777777766n6666occcaacccaabbccaaao................",
    ".....................7666666667777777777777777777777776655666occcaaacccaabbccaaao...............",
    ".....................oooo666666667777777777777777777776666555occcaaacccaabbccaaao...............",
    "....................88888oo66666666666677777777777776655555555occcaaacccaabbccaaao..............",
    "....................555558nooo6666666666666666666666665555555oocccaabbcccaabbccaaao.............",
    "....................8786755nnnooo6666666666666666666665555ooo5occcaabbcccaabbccaaao.............",
    "...................87765777555nnnoooooo6666666666666oooooo5555occcaabbcccaabbccaaao.............",
    "...................87777777777555nnnnnnooooooooooooo5555555555occcaabbcccaabbcccaaao............",
    "..................76666667777777755555555555555555555555555556occcaabbcccaabbcccaaao............",
    "..................766666666777777777777555555555555555555n6666occcaabbcccaabbbcccaaao...........",
    ".................7666666666666777777777777777777777777666556655occcaabbcccaabbbcccaaao..........",
    ".................oooooooo66666666777777777777777777777666655555occcaabbcccaabbbcccaaao..........",
    "................888888nnnoo666666666666777777777777766555555555occcaabbbcccaabbbcccaaao.........",
    "................555555555nnooo6666666666666666666666665555555ooocccaabbbcccaabbbcccaaao.........",
]


def armour():
    """The body armour of the light set, seen from the front and filling most of the frame, the
    one large item, drawn on a 96 x 96 grid so its pixels are as fine as the others': a low
    collar hugging the top of the cuirass round a wide, shallow neck hole seen from a little
    above, its far inner wall a crescent of dark grey lit from the left over a near-black hole,
    its near rim bright; on each shoulder one curved plate sloping from the collar down and out,
    a highlight running along its curve, over three lames that follow it and grow smaller, a red
    enamel band along its lower rim, the right side a shade darker; a breastplate of two domed halves, each with a highlight and a glint at its
    upper left, a shadow toward its lower right and reflected light at its lower rim, parted by a
    lit ridge, over a waist plate; a belt with a bronze buckle; a skirt of lames sagging in the
    middle as bands round the body do seen from above, each lit along its upper edge over a
    groove, lighter above than below and darker toward its right end, riveted at both ends and
    shaded by the lame above it, flaring and reaching the bottom edge; and a red cloth knotted at
    the belt's right end, hanging over the lames in folds of lit, shadowed and base red."""
    ground = radial_ground(96, 96, hexrgb("#3e7e4a"), hexrgb("#0a2216"), centre=(1.0, 0.0), reach=1.25)
    legend = {**shades("1234", BLACK_STEEL), **shades("5678", PLATE_GREY), **shades("abcd", RED),
              **shades("efgh", LEATHER), **shades("ijkl", INSIDE), **shades("wxyz", BRONZE),
              **shades("pqrs", CUIRASS), **shades("tuvn", LAME)}
    return drawn(ARMOUR, legend, ground, edges="b")


# Browner and less yellow than BRONZE, so the helmet reads as aged bronze, not gold.
HELMET_BRONZE = ramp("#2c1518", "#80472a", "#cc8644", "#f8d492")
# The hollow inside the shell: the bronze's own dark, not the ground's green, so it reads as
# the inside of the helmet rather than a hole through it.
HELMET_INSIDE = ramp("#0c0608", "#1a0e0e", "#2a1814", "#3e261c")

HELMET = [
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "...................ddddcccccbb..................",
    "................cdddddddcccccbbbb...............",
    "..............cddddWWdddcccccbbbbbb.............",
    ".............cdddWWddddccccccbbbbbba............",
    "............cddddddddcccccccbbbbbbba............",
    "...........ccdddddddccccccccbbbbbbbaa...........",
    "..........cccddddddccccccccbbbbbbbbaaa..........",
    "..........ccccdddcccccccccbbbbbbbbbaaa..........",
    ".........cccccccccccccccbbbbbbbbbbbbaaa.........",
    ".........ccccccccccccccbbbbbbbbbbbbbbaa.........",
    ".........bcccccccccccbbbbbbbbbbbbbbbbaaa........",
    "........bbccccccccbbbbbbbbbbbbbbbbbbbaaa........",
    "........abbbbbbbbbbbbbbbbbbbbbbbbbbbbbaaa.......",
    ".......ddddddddddddddddddddddddddobbbbbaa.......",
    "......dccccaccccaccccaccccaccccabobbbbbaa.......",
    ".......bbbbbbbbbbbbbbbbbbbbbbbbbaobbbbbaa.......",
    ".......dcoooooooooooooooooooobbbbobbbbbbaa......",
    "......dccooooooooooooooooooooobbbobbbbbbaa......",
    ".....dddWddddddddddddddddddddccccobbbbbbaa......",
    ".....ccccccccccccccccccccccooccbbobbbbbbaa......",
    "....dcccccccccccccccccccccodcobbboobbbbbaa......",
    "...dccccccccccccccccccccccocaobbbodooobbaa......",
    "...cbbbbbbbbbbbbbbbbbbbbbbboobbbbocdddoooa......",
    "....abbbbbbbbbbbbbbbbbbbbbbbbbbbboccccdddoo.....",
    ".....abbobbobbobbobbobbobbbbbbbbbobbbbcccddd....",
    ".......aobbobbobbobbobbobbbbbbbbbobbbbbbbccWd...",
    "..........aabbbbbbbbbbbbbbbbbbbboobbbbbbbbbca...",
    ".............aaabbbbbbbbbbbbbbojjocbbbbbbbbba...",
    ".................aaaabbbbbbbojjjjjjcbbbbbbbba...",
    ".....................aaaaojjjjjjjjjjcbbbbbbba...",
    "..........................jjjjjjjjjjjcbbbbbba...",
    "............................jjjjjjjjjjcbbbbba...",
    "...............................kkkkkkkkcbbbba...",
    "...................................kkkkkcccca...",
    ".........................................aaa....",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def helmet():
    """A bronze helmet in side view, facing left: a round dome lit from the top left over a
    riveted brow band whose lower lip catches the light over the dark eye slit; under the slit
    one visor plate, hinged on a ringed pivot at the side, reaches out to a point, lit along its
    top, in shade below the point and pierced by one row of breathing slots. Behind the visor
    the shell runs on unbroken from the back of the dome down into the neck guard, so the two
    read as one piece; below one seam the guard's lower lame flares down and out, its lip lit
    where it steps out past the shell and its rim lit along the free edge; between visor and
    guard the dark inside of the shell shows."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a8272"), hexrgb("#0a2422"), centre=(0.42, 0.38), reach=0.85)
    # the inside takes its lighter three steps: the darkest would merge with the outline
    legend = {**shades("abcd", HELMET_BRONZE), **dict(zip("ijk", HELMET_INSIDE[1:]))}
    return drawn(HELMET, legend, ground)


# Pale steel with room below its highlight, so the plates keep their mid-tones; the heat only
# on the fingers' last plates, so the hand stays one metal and the glow reads as hot tips kept
# apart by the outline.
GAUNTLET_STEEL = ramp("#3c4552", "#7d8897", "#b4bdc8", "#e6e9ea")
HEAT = ramp("#a2220e", "#e8561a", "#ffa13a", "#fff0b2")

GAUNTLET = [
    "................................................",
    "................................................",
    "................................................",
    ".......................hh.......................",
    ".......................hgf......................",
    ".......................gff......hh..............",
    ".......................ffe.....hgf..............",
    ".......................fee.....gff..............",
    ".......................ooo....ffe...............",
    "......................432.....fee...............",
    "......................432....ooo................",
    "......................432....432.....hh.........",
    "......................432...432.....gghg........",
    "......................ooo...432....ffgg.........",
    "............44........432..432....4oef..........",
    "...........3443.......432..ooo...433o...........",
    "............3433......432.432...4332............",
    "............2343o....4332.432..o332......gh.....",
    ".............23o33..4o43.432..43o2.....ffgh.....",
    "..............o3433.44o43432.4332....4oeff......",
    "...............2343.4W3o43..4332...443oee.......",
    "................23o34433o424332..4o332o.........",
    ".................23343333o42...443o22...........",
    "..................24333332o32.4332o.............",
    ".................4443333222o32322...............",
    ".................o4333322222o32.................",
    "...............o44o4332222211o3.................",
    "..............44o43o4222211111..................",
    ".............4443o43o3221111....................",
    "............4o4333o32o2111......................",
    "...........444o4332o21o1........................",
    "..........o4433o4222o1..........................",
    ".........44o4333o3221o..........................",
    "........4443o4322o211...........................",
    "......44o4333o3222o1............................",
    "....4oW43o4332o2211.............................",
    "...444o433o4222o11..............................",
    "....443o433o3221o...............................",
    ".....333o422o211................................",
    "......333o322o1.................................",
    ".......322o211..................................",
    "........222o11..................................",
    ".........221o...................................",
    "..........111...................................",
    "...........1....................................",
    "................................................",
    "................................................",
    "................................................",
]


def gauntlet():
    """A slender plated gauntlet lying from the lower left to the upper right: a cuff flared a
    little at its rolled rim, three lames down the forearm, a narrow wrist, a broad plate over
    the back of the hand ending in a knuckle ridge, a thumb of two plates raised off to the
    upper left, and four long fingers spread like a fan, each of three plates with dark seams,
    the last plates hot from red at the joint to a white-hot tip; the heat lights the ground
    round them."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3f8a7c"), hexrgb("#0c2a26"), centre=(0.85, 0.15), reach=1.0)

    hot = [(x + 0.5, y + 0.5) for y, r in enumerate(GAUNTLET) for x, c in enumerate(r) if c in "efgh"]

    def ground(x, y):
        # The heat lights the ground round the hot plates themselves, so the aura follows the
        # fingertips instead of sitting as a blob beside them; a faint wide warmth joins them.
        d = math.hypot(x + 0.5 - 34, y + 0.5 - 11)
        warm = mix(base(x, y), hexrgb("#a8381c"), 0.5 * (1 - smoothstep(d / 16)))
        near = sum(math.exp(-((x + 0.5 - u) ** 2 + (y + 0.5 - v) ** 2) / 12) for u, v in hot)
        return mix(warm, hexrgb("#f0742a"), 0.8 * smoothstep(near / 4))

    legend = {**shades("1234", GAUNTLET_STEEL), **shades("efgh", HEAT), **dict(zip("jk", INSIDE[2:]))}
    return drawn(GAUNTLET, legend, ground)


# The boots' leather, near-black and barely warm, darker than their steel so the plate reads
# as metal laid over it and the red trim bleeding in through the JPEG stays dark, not brown.
BOOT_LEATHER = ramp("#0e0b0f", "#211a1d", "#44363a", "#6e584c")
# Their plate, gunmetal: dark so the pair stays dark, its white kept for the edges the light
# catches.
GREAVE = ramp("#0c0e14", "#272d3a", "#5d6779", "#eef1f4")
# The far boot's materials, a step darker and dimmer lit, so the pair reads as two boots in
# depth rather than one sprite twice.
FAR_GREAVE = ramp("#08090e", "#1c212b", "#464f5e", "#b4bcc8")
FAR_LEATHER = ramp("#09070a", "#171215", "#332a2b", "#504238")
FAR_RED = ramp("#420c08", "#84200e", "#bc3a18", "#ea783c")
# The boots' red, warmer than the set's: the cool steel round the thin bands pulls their colour
# toward pink in the JPEG, and this pulls it back to red.
BOOT_RED = ramp("#560e06", "#a8220c", "#e64a18", "#ff9a4c")
# A cool light from behind catching the left and top edges, brightest on the far boot, so the
# dark pair parts from the dark ground.
BOOT_RIM = ramp("#2e3a48", "#5a6c80", "#8ea4b8", "#c2d2e0")

# Two boots in profile with ground between them, so neither hides the other's toe or heel; the
# far one stands higher, a little smaller and with a shorter shaft, so it sits back.
# The red bands are an even number of rows and start on even rows, so the JPEG's 2 x 2 colour
# sampling keeps them red.
BOOTS = [
    "................................................",
    "................................................",
    "................................................",
    ".................................s8888877766....",
    "..........v344444332221.........sxxxxxxxxxxx6...",
    ".........4xxxxxxxxxxxxx2.......s8887766655555...",
    "........v4W44332222211111.......qpppppppppnnn...",
    "........vggffffffeeeeeefg........pnnnnnnnnmm....",
    ".........dcccccccccccbbb.........skjjjjjiiik....",
    "..........cbbbbbbbbbbaa..........sjiiiiiiiii....",
    "..........vgfffffeeeefg..........s7886ojjik.....",
    "...........vfeeeeeeeee...........s6786ojjiik....",
    "...........v44332ofeg............s6786ojjiik....",
    "...........v23421offeg...........s6676ojjiik....",
    "...........v23421offeg...........s6665ojjiiik...",
    "...........v22321offeeg..........55555ojjiiik...",
    "...........v22211offeeg..........s7886ojjiiik...",
    "...........v11111offeeg..........s6786ojjiiik...",
    "...........111111offeeg..........s6786ojjiik....",
    "...........v44332offeeg..........s6676ojjiik....",
    "...........v23421offeeg...........s686ojjiik....",
    "...........v23421offeeg...........s676ojjik.....",
    "............v3421offeg............s676ojjik.....",
    "............v3321offeg............s666ojjik.....",
    "............v2321offeg............s665ojik......",
    "............v2321ofeg.............s665ojik......",
    "............v2221ofeg.............s655ojik......",
    ".............v321ofeg.............s555oik.......",
    ".............v321oeg.............qppppppnn......",
    ".............v221oeg.............pnnnnnnmm......",
    ".............v221oeg..............skjjjik.......",
    ".............v111oeg.............skiijjjik......",
    "............dccccccbb..........skiijjjjjijk.....",
    "............cbbbbbbaa........s8olkjjjjjjijk.....",
    ".............vgfffeg........s8W6okjjjjjjijk.....",
    "............vgeefffeg......s8W765ojjjjjiijk.....",
    "..........vgggeffffefg....s7866555oqppppppn.....",
    "........v4ohgffffffefg...765555555nnnnnnnmm.....",
    "......v4W32ogffffffefg....qpppppppnn.776655.....",
    ".....v4432211offfffeeg....nnnnnnnmm..555555.....",
    "....v432211111odcccccb..........................",
    "...2221111111111bbbbbaa.........................",
    "....dccccccccbb.332211..........................",
    "....bbbbbbbaaa..221111..........................",
    "................................................",
    "................................................",
    "................................................",
    "................................................",
]


def boots():
    """A pair of tall slim boots standing side by side in profile, toes to the left, the far one
    darker, smaller and set back, each caught along its front by a cool light from behind: a dark
    opening in a white-lit steel rim over a red cuff band; a rounded knee plate over a gunmetal
    shin plate with a white streak down it, the dark leather calf behind swelling and narrowing
    to a slim ankle under a red strap; a leather foot sloping to a pointed steel toe cap lit
    white along its top, a red sole and a steel heel block under the heel."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#5aa898"), hexrgb("#12403a"), centre=(0.5, 0.45), reach=0.9)
    legend = {**shades("1234", GREAVE), **shades("efgh", BOOT_LEATHER), **shades("abcd", BOOT_RED)}
    legend["x"] = INSIDE[0]  # down into the open cuff
    legend |= {**shades("5678", FAR_GREAVE), **shades("ijkl", FAR_LEATHER), **shades("mnpq", FAR_RED)}
    legend |= {"v": BOOT_RIM[2], "s": BOOT_RIM[3]}
    return drawn(BOOTS, legend, ground)
