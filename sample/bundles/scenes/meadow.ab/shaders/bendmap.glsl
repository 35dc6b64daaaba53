// What the benders do at a point: the push along x and z, from -1 to 1, and how hard they press down.
uniform sampler2D _BendMap;
uniform vec4 _BendMapUV;

vec3 Bend(vec3 position) {
    vec3 texel = textureLod(_BendMap, (position.xz - _BendMapUV.xy) / _BendMapUV.z, 0.0).rbg;
    return vec3(texel.xy * 2.0 - 1.0, texel.z);
}
