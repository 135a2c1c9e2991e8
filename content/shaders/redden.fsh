// Blends towards pure red: u_redness 0 changes nothing, 1 is fully red. Colours are premultiplied.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_redness;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(mix(color.rgb, vec3(color.a, 0.0, 0.0), clamp(u_redness, 0.0, 1.0)), color.a);
}
